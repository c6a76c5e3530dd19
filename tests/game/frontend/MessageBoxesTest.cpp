// The message handler and its boxes: posted records wait for a clear screen and open one box at a time in
// posting order, pages wrap at twenty characters with the footer added, a click turns the page, the last
// click closes the box and lets the next message open; an unknown kind is dropped.
#include "tests/game/frontend/FrontEndFixture.h"

namespace {

// Inside a callback: a record posted as the mission rooms' code does.
void Post(std::vector<std::string> record)
{
    using namespace kit;
    // Filling the value by index from 0 makes it an array whose entry 0 is the message kind; the
    // entries after it are the pages, in the order they are shown.
    Value message;
    for (size_t i = 0; i < record.size(); ++i) message[int(i)] = Value(record[i].c_str());
    Value handler = fe::g_msg_Handler;
    Value priority = of(handler)[fe::msg_ptr];
    // The record goes in at the current msg_ptr, which then moves up by one, so each later post
    // has a higher priority than the one before. With equal priorities the queue would have no
    // posting order to keep.
    ds_priority_add(of(handler)[fe::message_Queue], message, priority);
    of(handler)[fe::msg_ptr] = priority + 1;
}

} // namespace

// Steps 2 to 4 hold the queue back, step 8 looks at the first box, step 10 closes it and step 12
// finds the second. Values are collected inside the steps and checked after the run.
TEST_F(FrontEndTest, MessageHandlerOpensPostedMessagesInOrderOnceTheScreenIsClear)
{
    PlaceObject(obj_Message_Handler, 24, 352);
    std::vector<std::string> pages;
    double boxesWhileWaiting = -1, boxesOpen = -1, afterClose = -1, clearWhileOpen = -1, clearAfterRoomEnd = -1;
    std::string second;
    Value handler, box;
    OnCreate([] {
        global.window_width = 1280;
        global.window_height = 720;
    });
    Steps([&](int step) {
        if (step == 1) return;
        if (step == 2) {
            handler = fe::g_msg_Handler;
            // The unknown kind is posted first, so the tip behind it opens only if the handler
            // discards this record instead of stalling on it.
            Post({"SOMETHING", "dropped"});
            Post({"CLICKCLOSE", "Fly through the gates in the fastest time.", "Follow the green arrow to each gate.",
                  "Watch out for space hedgehogs."});
            Post({"CLICKCLOSE", "Huzzah, the message handler is working."});
        }
        if (step == 4) {
            boxesWhileWaiting = Value(instance_number(obj_Msg_Click_Close)).Real();
            of(handler)[screen_clear] = 1; // the mission's opening fade has swept the screen
        }
        // step 4 drops the unknown record, step 5 opens the tip, step 6 lays out its first page
        if (step == 8) {
            box = instance_find(obj_Msg_Click_Close, 0);
            boxesOpen = Value(instance_number(obj_Msg_Click_Close)).Real();
            clearWhileOpen = Value(of(handler)[screen_clear]).Real();
            pages.push_back(Value(of(box)[fe::display_Text]).Text());
            // The tip has three pages and so takes three clicks: this one leaves page one, and the
            // two at step 10 leave page two and close the box. The text of page two is read two
            // steps later, once it has been laid out.
            Perform(box, ev_mouse, 4);
        }
        if (step == 10) {
            second = Value(of(box)[fe::display_Text]).Text();
            Perform(box, ev_mouse, 4);
            Perform(box, ev_mouse, 4);
            afterClose = Value(instance_exists(box)).Real();
        }
        if (step == 12) {
            // The test has not set screen_clear since step 4, and it read 0 while the first box
            // was open, so the second box can only come from the closing of the first.
            Value next = instance_find(obj_Msg_Click_Close, 0);
            if (instance_exists(next)) pages.push_back(Value(of(next)[fe::display_Text]).Text());
            // Raised just before the event, so that the 0 read afterwards can come only from the
            // room end.
            of(handler)[screen_clear] = 1;
            WITH(handler) { event_perform(ev_other, ev_room_end); }
            clearAfterRoomEnd = Value(of(handler)[screen_clear]).Real();
        }
    });
    RunCatalogue(12);
    EXPECT_EQ(boxesWhileWaiting, 0);
    EXPECT_EQ(boxesOpen, 1);
    EXPECT_EQ(clearWhileOpen, 0);
    EXPECT_EQ(second, "Follow the green\narrow to each gate.\n\nTap to continue.");
    EXPECT_EQ(afterClose, 0);
    // A line may fill all twenty characters: "gates in the fastest" is exactly 20 long and stays
    // whole, while "Fly through the gates" would be 21 and breaks before "gates".
    EXPECT_EQ(pages, (std::vector<std::string>{"Fly through the\ngates in the fastest\ntime.\n\nTap to continue.",
                                               "Huzzah, the message\nhandler is working.\n\nTap to continue."}));
    EXPECT_EQ(clearAfterRoomEnd, 0);
    EXPECT_NE(console.find("Message created: Fly through the gates in the fastest time."), std::string::npos);
    EXPECT_EQ(console.find("dropped"), std::string::npos);
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(FrontEndTest, MessagePagesWrapAtTheLastSpaceBeforeEachTwentiethCharacter)
{
    struct Case {
        const char* page;
        const char* shown;
        double lines, width;
    };
    // Each row gives the page, the text shown without its footer, and the box's own line count and
    // width. These are not a recount of the text: the one-line page has width 1, not 11, and the
    // last page counts 3 lines while showing two. A word of 25 letters with no space before it
    // leaves an empty first line.
    const std::vector<Case> cases = {
        {"Short page.", "Short page.", 1, 1},
        {"aaaaaaaaaaaaaaaaaaa bbbbb", "aaaaaaaaaaaaaaaaaaa\nbbbbb", 2, 19},
        {"abcdefghijklmnopqrstuvwxy", "\nabcdefghijklmnopqrstuvwxy", 2, 1},
        {"one abcdefghijklmnopqrstuvwxyz0123456789!", "one\nabcdefghijklmnopqrstuvwxyz0123456789!", 3, 3},
    };
    std::vector<Value> boxes;
    std::vector<std::string> shown;
    std::vector<double> lines, widths, tiles;
    Value yesNo;
    std::string yesNoText;
    double yesNoShown = -1;
    OnCreate([] {
        global.window_width = 1280;
        global.window_height = 720;
    });
    Steps([&](int step) {
        if (step == 1) {
            for (const Case& c : cases) {
                Value box = instance_create(640, 360, obj_Msg_Click_Close);
                // The boxes are created directly, without the handler, so all four are open at
                // once; each page is written straight after creation, ahead of the layout read at
                // step 3.
                of(box)[fe::message_text][0] = Value(c.page);
                boxes.push_back(box);
            }
            yesNo = instance_create(640, 360, obj_Msg_Yes_No);
        }
        if (step == 3) {
            yesNoShown = Value(of(yesNo)[fe::display_Text_On]).Real();
            of(yesNo)[fe::message_text][0] = "Really?";
            // This box has shown nothing up to here (display_Text_On is 0). The text is set before
            // process_text asks for the layout, and the result is read at step 5.
            of(yesNo)[fe::process_text] = 1;
            for (const Value& box : boxes) {
                shown.push_back(Value(of(box)[fe::display_Text]).Text());
                lines.push_back(Value(of(box)[fe::num_lines]).Real());
                widths.push_back(Value(of(box)[fe::num_width]).Real());
                tiles.push_back(Value(of(box)[fe::msg_Box_Width]).Real());
            }
        }
        if (step == 5) yesNoText = Value(of(yesNo)[fe::display_Text]).Text();
    });
    RunCatalogue(5);
    // Stops the test if step 3 did not fill the lists, since the loop below indexes them by case.
    ASSERT_EQ(shown.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(shown[i], std::string(cases[i].shown) + "\n\nTap to continue.") << i;
        EXPECT_EQ(lines[i], cases[i].lines) << i;
        EXPECT_EQ(widths[i], cases[i].width) << i;
    }
    EXPECT_EQ(tiles[0], 5); // an empty measuring string: the buffer alone
    EXPECT_EQ(yesNoShown, 0);
    EXPECT_EQ(yesNoText, "Really?\n\n(X) No\t\tYes (>)");
    EXPECT_TRUE(NoErrors()) << console;
}
