// The dialogs' state, one record with its one reset (Dialog_Reset, Dialogs.h): the open dialog's buffers,
// the queue of asynchronous dialogs and the dialogs' caption.
//
// Outside it: the up-call table (`g_DialogUpCalls`, DialogUpCalls.h), filled by the wiring step; the test
// seam's back-end; the chosen file name, held only while a file dialog answers.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "runner/dialogs/Dialogs.h"

// The reset assigns it fresh, which also wipes the dialog's buffers.
struct DialogsState {
    DialogState dialog{};      // zeros: the reset's assignment wipes it, never only clears it
    std::deque<int32_t> queue; // request ids, oldest first; the oldest is the dialog shown
    std::string caption;       // the question, input and asynchronous dialogs' caption
};
extern DialogsState g_Dialogs;
