#pragma once
// The bridge's diagnostics: a log line and the same text passed to the SDK's toast.
#include <string>

#include "engine/core/Log.h"

void LogAndToast(engine::LogLevel level, const std::string& text);
// The shown ad's eCPM, network placement id and network name as an information line.
void LogShownAd();
