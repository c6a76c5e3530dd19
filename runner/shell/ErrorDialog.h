// The error display's platform parts: the error dialog and the message box over SDL, the quit request.
#pragma once

// Installs the error display's hooks (dialog, message box, quit request); head-less runs never call them.
void Runner_InstallErrorDisplay();
