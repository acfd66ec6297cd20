// The plug-in's log as tests see it: switched on by its switch file, read back entry by entry.
#pragma once

#include <string>
#include <vector>

namespace pluginlog {

// Creates AppData\TQuillet\Log\log.txt (and its folders), so that loggers made from now on write.
void SwitchOn();
// The texts of the log's entries, without their time and TAB, in order. The empty category reads
// every daily file, so that a test running over midnight still sees all its lines. Each entry is
// checked to be "HH:MM:SS", TAB, the text and CR CR LF.
std::vector<std::string> Texts(const std::string& category = "");

}  // namespace pluginlog
