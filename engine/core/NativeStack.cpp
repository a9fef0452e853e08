#include "engine/core/NativeStack.h"

#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/core/Demangle.h"

namespace engine {
namespace {

struct DwflEnd {
    void operator()(Dwfl* dwfl) const { dwfl_end(dwfl); }
};
using DwflSession = std::unique_ptr<Dwfl, DwflEnd>;

// Debug information is read only from the modules themselves. Separate debug files (a system
// library's debug package) are left out: inflating them costs tens of milliseconds per stack
// text, and those frames still get their exported names.
int NoSeparateDebugFiles(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word, char**) {
    return -1;
}

// A fresh view of the modules mapped now: libraries loaded since the last stack text count
// too, and nothing is shared between threads.
DwflSession OpenOwnProcess() {
    static const Dwfl_Callbacks callbacks = {
        .find_elf = dwfl_linux_proc_find_elf,
        .find_debuginfo = NoSeparateDebugFiles,
        .section_address = nullptr,
        .debuginfo_path = nullptr,
    };
    DwflSession dwfl(dwfl_begin(&callbacks));
    if (!dwfl) return nullptr;
    dwfl_report_begin(dwfl.get());
    const int failed = dwfl_linux_proc_report(dwfl.get(), getpid());
    if (dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0 || failed) return nullptr;
    return dwfl;
}

// The name of a function's debug entry, following its abstract origin and declaration.
std::string ScopeName(Dwarf_Die* scope) {
    Dwarf_Attribute attr;
    for (int name : {DW_AT_linkage_name, DW_AT_MIPS_linkage_name})
        if (const char* s = dwarf_formstring(dwarf_attr_integrate(scope, name, &attr))) return Demangle(s);
    const char* plain = dwarf_formstring(dwarf_attr_integrate(scope, DW_AT_name, &attr));
    return plain ? plain : "";
}

struct Place {
    std::string file;
    int line = 0;
};

void WriteFrame(std::ostringstream& os, const std::string& function, const Place& at) {
    os << "  at " << function;
    if (!at.file.empty()) os << " (" << at.file << ":" << at.line << ")";
    os << "\n";
}

void DescribeFrame(std::ostringstream& os, Dwfl* dwfl, uintptr_t returnAddress) {
    // The call is the instruction before the return address; its line is the one wanted.
    const Dwarf_Addr pc = returnAddress - 1;
    Dwfl_Module* module = dwfl ? dwfl_addrmodule(dwfl, pc) : nullptr;
    if (!module) {
        os << "  at 0x" << std::hex << returnAddress << std::dec << "\n";
        return;
    }
    Place at;
    if (Dwfl_Line* line = dwfl_module_getsrc(module, pc))
        if (const char* file = dwfl_lineinfo(line, nullptr, &at.line, nullptr, nullptr, nullptr)) at.file = file;

    Dwarf_Addr bias = 0;
    Dwarf_Die* cu = dwfl_module_addrdie(module, pc, &bias);
    Dwarf_Die* scopes = nullptr;
    int scopeCount = cu ? dwarf_getscopes(cu, pc - bias, &scopes) : 0;
    std::unique_ptr<Dwarf_Die, void (*)(void*)> ownScopes(scopes, std::free);
    // Past an inlined function the scopes above follow where it was defined, not where it was
    // inlined: the chain of callers comes from the innermost one's place in the tree.
    for (int i = 0; i < scopeCount; ++i) {
        if (dwarf_tag(&scopes[i]) != DW_TAG_inlined_subroutine) continue;
        Dwarf_Die innermost = scopes[i];
        Dwarf_Die* chain = nullptr;
        scopeCount = dwarf_getscopes_die(&innermost, &chain);
        ownScopes.reset(chain);
        scopes = chain;
        break;
    }
    Dwarf_Files* files = nullptr;
    size_t fileCount = 0;
    if (cu && dwarf_getsrcfiles(cu, &files, &fileCount) != 0) files = nullptr;

    std::string outerFromDebugInfo;
    for (int i = 0; i < scopeCount; ++i) {
        Dwarf_Die* scope = &scopes[i];
        const int tag = dwarf_tag(scope);
        if (tag == DW_TAG_subprogram) {
            outerFromDebugInfo = ScopeName(scope);
            break;
        }
        if (tag != DW_TAG_inlined_subroutine) continue;
        WriteFrame(os, ScopeName(scope), at);
        // The next frame out continues where this function was inlined.
        Dwarf_Attribute attr;
        Dwarf_Word callFile = 0, callLine = 0;
        const char* file = nullptr;
        if (files && dwarf_formudata(dwarf_attr(scope, DW_AT_call_file, &attr), &callFile) == 0)
            file = dwarf_filesrc(files, callFile, nullptr, nullptr);
        at.file = file ? file : "";
        at.line = dwarf_formudata(dwarf_attr(scope, DW_AT_call_line, &attr), &callLine) == 0 ? static_cast<int>(callLine) : 0;
    }

    GElf_Off offset = 0;
    GElf_Sym symbol;
    if (const char* name = dwfl_module_addrinfo(module, pc, &offset, &symbol, nullptr, nullptr, nullptr))
        return WriteFrame(os, Demangle(name), at);
    if (!outerFromDebugInfo.empty()) return WriteFrame(os, outerFromDebugInfo, at);
    Dwarf_Addr start = 0;
    const char* path = dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr, nullptr, nullptr);
    os << "  at " << (path ? path : "?") << "+0x" << std::hex << (returnAddress - start) << std::dec << "\n";
}

}  // namespace

std::string DescribeNativeFrames(std::span<void* const> returnAddresses) {
    if (returnAddresses.empty()) return {};
    DwflSession dwfl = OpenOwnProcess();
    std::ostringstream os;
    for (void* address : returnAddresses) DescribeFrame(os, dwfl.get(), reinterpret_cast<uintptr_t>(address));
    return os.str();
}

}  // namespace engine
