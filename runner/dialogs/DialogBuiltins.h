// The dialog built-ins' registration, two groups of the interaction family (InitInteractionFunctions
// registers them in its order), and the dialogs' default caption.
#pragma once

constexpr const char* kDefaultDialogCaption = "Made with Ambrel";

void Interaction_RegisterDialogBuiltins();  // show_message .. get_directory_alt
void Interaction_RegisterMessageBuiltins(); // the message_* styling names, which only log
