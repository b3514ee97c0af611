#pragma once

#include <vector>

namespace pandolin {

class EditActions;
class FileActions;
class HelpActions;
class MainWindow;
class OptionActions;
class ProjectDocument;

// Whatever a command's handler may set to work.
struct DesktopActions {
    ProjectDocument& document;
    FileActions& file;
    EditActions& edit;
    OptionActions& options;
    HelpActions& help;
    MainWindow& window;
};

// What a command does; checked is the new state of a command that is checked
// on and off.
using CommandHandler = void (*)(DesktopActions& actions, bool checked);

// One command of the main window: its object name (the command's identifier),
// its menu text, its keys, its prompt ("status bar text\ntool tip") and what
// it does.
struct CommandInfo {
    const char* id;
    const char* menuText; // nullptr for a command with keys only
    const char* keys;     // portable key texts separated by ';', or nullptr
    const char* prompt;   // nullptr for none
    CommandHandler run;   // nullptr for a command that does nothing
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
