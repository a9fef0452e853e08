#pragma once
// The packet checksum XORs one key entry per byte, chosen by (seed + len + byte) mod 30. Equal
// entries cancel in pairs, so all the checksum needs of the bytes is which residues of
// byte mod 30 occur an odd number of times: bit j of the result is set for residue j.
#include <cstdint>
#include <span>

uint32_t ResidueParity30(std::span<const uint8_t> bytes);
