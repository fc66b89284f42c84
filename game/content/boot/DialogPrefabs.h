#pragma once

namespace content {

// The generic dialogs, registered as "Dialogs/<name>": MessageDialog, YesNoDialog,
// MessageWithOptionDialog and ExitGameDialog. Each dims the view behind it (and takes the
// pointer off it) and shows a framed "Content" panel.
class DialogPrefabs {
public:
    static void Register();
};

}  // namespace content
