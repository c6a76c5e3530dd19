// The game-file chooser over the dialog back-end's open-file dialog: every file shown, the current folder
// first, room for a path of 2,048 bytes.
#include "runner/dialogs/GameFileChooser.h"

#include "runner/dialogs/DialogBackend.h"

#include <vector>

std::optional<std::string> Runner_ChooseGameFile()
{
    std::vector<char> chosen(2048, '\0');
    if (!Dialog_Backend().fileName(false, "All Files (*.*)|*.*", "", "", nullptr, chosen.data(), chosen.size()))
        return std::nullopt;
    chosen.back() = '\0';
    return std::string(chosen.data());
}
