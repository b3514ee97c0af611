#pragma once

#include <vector>

namespace pandolin {

// One command of the main window: its object name (the command's identifier), its
// menu text, its keys and its prompt ("status bar text\ntool tip").
struct CommandInfo {
    const char* id;
    const char* menuText; // nullptr for a command with keys only
    const char* keys;     // portable key texts separated by ';', or nullptr
    const char* prompt;   // nullptr for none
};

struct MenuInfo {
    const char* id;
    const char* title;
    std::vector<const char*> items; // command ids; nullptr is a separator
};

const std::vector<CommandInfo>& commandTable();
const std::vector<MenuInfo>& menuTable();
const std::vector<const char*>& toolBarTable(); // nullptr is a separator

inline constexpr const char* kRecentFilePlaceholder = "ID_FILE_MRU_FILE1";

} // namespace pandolin
