// The error display's platform parts: the error dialog and the message box over SDL, the quit request.
#pragma once

// "Code Error" with "Abort", "Ignore" (only when the error may continue), "Copy" and "Clear"; true for
// "Abort". Head-less runs never show it. With a debugger connected, the debugger gets the text and the
// game waits in its pause loop instead; the answer is then false.
bool Runner_ShowErrorDialog(const char* text, bool mayContinue);
// A topmost OK box; the text goes to the console when no box can be shown.
int Runner_ShowMessageBox(const char* text, const char* caption);
// A topmost Yes/No box; true for Yes.
bool Runner_ShowQuestion(const char* text, const char* caption);
