// The print-system layer: tickets, sessions set up from a PPD, controls and
// their events, UUIDs and the factories' instance counts.
#include <gtest/gtest.h>

#include <vector>

#include "platform/panel-controls.h"
#include "platform/plugin-interface.h"
#include "platform/print-session.h"

namespace {

// An item keeps the type it was set with. Asking for another type yields null instead of a
// conversion, and Status tells the two failures apart: "text" exists but is no long, while
// "absent" does not exist at all.
TEST(PrintTicket, TypedItems) {
    PrintTicket ticket;
    ticket.Set("text", std::string("A4"), "client", true);
    ticket.Set("number", 2L);
    EXPECT_EQ(*ticket.Get<std::string>("text"), "A4");
    EXPECT_EQ(ticket.Get<long>("text"), nullptr);
    EXPECT_EQ(ticket.Status<std::string>("text"), kPrintNoError);
    EXPECT_EQ(ticket.Status<long>("text"), kPrintWrongType);
    EXPECT_EQ(ticket.Status<long>("absent"), kPrintNoSuchItem);
    EXPECT_EQ(ticket.Item("text")->client, "client");
    EXPECT_TRUE(ticket.Item("text")->locked);
    // Remove reports whether there was an item to take out, so the second call for the same name
    // answers false.
    EXPECT_TRUE(ticket.Remove("number"));
    EXPECT_FALSE(ticket.Remove("number"));
}

TEST(PrintSession, SetUpFromThePPD) {
    PrintSession session;
    const PrintPrinter printer{"tavel", "socket://127.0.0.1:9100", TAVEL_SHIPPED_PPD};
    // No paper is named here, so the page format checked below must come from the PPD's own
    // default. The set-up is asserted because the later lines dereference the tickets it makes.
    ASSERT_EQ(PrintSessionSetUp(session, printer, "", kPrintLandscape), kPrintNoError);

    const PrintPrinter* current = nullptr;
    ASSERT_EQ(session.GetCurrentPrinter(current), kPrintNoError);
    EXPECT_EQ(current->name, "tavel");

    // Starts at a value other than success, so a call that left the status alone would fail the
    // check below.
    OSStatus status = -1;
    PPDDictionary* dictionary = PrintTicketPPDDictionary(*session.GetTicket(kPrintSettingsTicket), status);
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(status, kPrintNoError);
    // The dictionary starts without entries: the PPD's default tray shows up only in the paper
    // feed item, as the InputSlot and Auto pair.
    EXPECT_TRUE(dictionary->empty());
    const TextArray feed{"InputSlot", "Auto"};
    EXPECT_EQ(*session.GetTicket(kPrintSettingsTicket)->Get<TextArray>(kPrimaryPaperFeedItem), feed);

    // The PPD's default paper, A4, in the page format.
    const PrintTicket* format = session.GetTicket(kPageFormatTicket);
    EXPECT_EQ(*format->Get<long>(kOrientationItem), kPrintLandscape);
    // Tickets nest: the page format holds an array of tickets, and its first entry describes the
    // paper.
    const PrintTicket& paper = *format->Get<TicketArray>(kPaperInfoTicketItem)->front();
    EXPECT_EQ(*paper.Get<std::string>(kPaperNameItem), "A4");
    // A4 is 210 by 297 mm, which at 72 points to the inch is 595.28 by 841.89, so a tolerance of 1
    // accepts exact and rounded sizes. The width stays the shorter side although the session is
    // landscape; the turn is recorded only in the orientation item.
    EXPECT_NEAR(paper.Get<PrintRect>(kPaperRectItem)->right, 595, 1);
    EXPECT_NEAR(paper.Get<PrintRect>(kPaperRectItem)->bottom, 842, 1);
    EXPECT_EQ(*session.GetData(kPrinterInfoTicket)->Get<std::string>(kPrinterPPDFileItem), TAVEL_SHIPPED_PPD);

    // A paper the PPD lacks and a PPD that does not exist give different statuses, and neither
    // failed set-up leaves a current printer behind.
    PrintSession other;
    EXPECT_EQ(PrintSessionSetUp(other, printer, "NoSuchPaper", kPrintPortrait), kPrintRefused);
    EXPECT_EQ(PrintSessionSetUp(other, PrintPrinter{"x", "", "/nonexistent.ppd"}, "", kPrintPortrait),
              kPrintNoSuchItem);
    // The pointer still holds the first session's printer at this point, so the null check that
    // follows proves that a failed call clears it.
    EXPECT_EQ(other.GetCurrentPrinter(current), kPrintNoSuchItem);
    EXPECT_EQ(current, nullptr);
}

// Restored settings join the ticket's dictionary, and the paper feed follows
// the tray they name.
TEST(PrintSession, RestoredSettingsBringTheirTray) {
    const PrintPrinter printer{"tavel", "socket://127.0.0.1:9100", TAVEL_SHIPPED_PPD};
    const struct {
        const char* name;
        PPDDictionary saved;
        TextArray feed;
    } cases[] = {
        {"a tray", {{"InputSlot", "Tray2"}, {"JXStaple", "2Staple"}}, {"InputSlot", "Tray2"}},
        {"no tray: the PPD's default stays", {{"JXStaple", "2Staple"}}, {"InputSlot", "Auto"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own session, so the tray restored by the first cannot pass for the
        // default expected by the second.
        PrintSession session;
        ASSERT_EQ(PrintSessionSetUp(session, printer, "", kPrintPortrait), kPrintNoError);
        ASSERT_EQ(PrintSessionRestoreSettings(session, c.saved), kPrintNoError) << c.name;
        PrintTicket& settings = *session.GetTicket(kPrintSettingsTicket);
        OSStatus status = -1;
        // The dictionary must equal the saved settings exactly. In the second case it therefore
        // has no InputSlot entry, even though the feed item says Auto.
        EXPECT_EQ(*PrintTicketPPDDictionary(settings, status), c.saved) << c.name;
        EXPECT_EQ(*settings.Get<TextArray>(kPrimaryPaperFeedItem), c.feed) << c.name;
    }
    // A session that was never set up has no print settings to restore into.
    PrintSession empty;
    EXPECT_EQ(PrintSessionRestoreSettings(empty, {{"InputSlot", "Tray2"}}), kPrintNoSuchItem);
}

// Records which handler saw an event and answers as told.
struct Recorder {
    // The ids in the order of the calls, so a test can check both who was called and when.
    std::vector<int> seen;
};
// Handlers are installed with a pointer to one of these, so it has to outlive every click that can
// reach its handler.
struct HandlerData {
    Recorder* recorder;
    int id;
    OSStatus answer;
};
// The cast relies on each installation passing a HandlerData as its user data; the event itself is
// not looked at.
OSStatus Record(void*, PlatformEvent*, void* data) {
    auto* d = static_cast<HandlerData*>(data);
    d->recorder->seen.push_back(d->id);
    return d->answer;
}

TEST(PanelControls, HandlersLatestFirstUntilOneTakesTheEvent) {
    Window window;
    Control* button = window.AddControl(ControlKind::PushButton, ControlID{1, 2}, ControlRect{});
    Recorder recorder;
    HandlerData first{&recorder, 1, kPrintNoError};
    // Declines the event, which is what lets it travel on to the handler installed earlier.
    HandlerData second{&recorder, 2, kEventNotHandled};
    HandlerData other{&recorder, 3, kPrintNoError};
    EventHandlerRef a = nullptr;
    EventHandlerRef b = nullptr;
    InstallEventHandler(button->target, kEventClassControl, kEventControlHit, Record, &first, &a);
    InstallEventHandler(button->target, kEventClassControl, kEventControlHit, Record, &second, &b);
    // Sits on the same target but for a window event, so id 3 must not turn up after a click. No
    // reference is asked for, as this handler is not removed by hand.
    InstallEventHandler(button->target, kEventClassWindow, kEventWindowActivated, Record, &other, nullptr);

    // The later handler runs first and declines, then the earlier one accepts: the record reads 2,
    // 1 and the click returns the accepting handler's status.
    EXPECT_EQ(ClickControl(*button), kPrintNoError);
    EXPECT_EQ(recorder.seen, (std::vector<int>{2, 1}));

    // Only the declining handler is left, so the click now ends as not handled.
    RemoveEventHandler(a);
    recorder.seen.clear();
    EXPECT_EQ(ClickControl(*button), kEventNotHandled);
    EXPECT_EQ(recorder.seen, (std::vector<int>{2}));

    // A disabled control gives the same status as a click everyone declined; the empty record
    // shows that no handler was even asked.
    button->enabled = false;
    recorder.seen.clear();
    EXPECT_EQ(ClickControl(*button), kEventNotHandled);
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_EQ(InstallEventHandler(button->target, 1, 1, nullptr, nullptr, nullptr), kPrintRefused);
    EXPECT_EQ(RemoveEventHandler(nullptr), kPrintRefused);
}

TEST(PanelControls, EmbeddingMovesTheControlToThePanesWindow) {
    Window nib("Panel");
    Window dialog("Print");
    Control* pane = dialog.AddControl(ControlKind::UserPane, ControlID{}, ControlRect{});
    Control* text = nib.AddControl(ControlKind::StaticText, ControlID{7, 1001}, ControlRect{1, 2, 3, 4});
    Control* found = nullptr;
    ASSERT_EQ(GetControlByID(&nib, ControlID{7, 1001}, &found), kPrintNoError);
    EXPECT_EQ(found, text);
    // A control cannot become its own container.
    EXPECT_EQ(EmbedControl(text, text), kPrintRefused);
    ASSERT_EQ(EmbedControl(text, pane), kPrintNoError);
    // The move keeps the control object: the old pointer stays valid, while its owner, its
    // container and the window that finds it by ID all change.
    EXPECT_EQ(text->owner, &dialog);
    EXPECT_EQ(text->container, pane);
    EXPECT_EQ(dialog.FindControl(ControlID{7, 1001}), text);
    // The earlier lookup left the control in this variable, so null here shows that a failed
    // lookup resets it.
    EXPECT_EQ(GetControlByID(&nib, ControlID{7, 1001}, &found), kPrintNoSuchItem);
    EXPECT_EQ(found, nullptr);
}

TEST(PluginInterface, UUIDTexts) {
    PlatformUUIDBytes a{};
    PlatformUUIDBytes b{};
    ASSERT_TRUE(PlatformUUIDFromText("A996FD7E-B738-11D3-8519-0050E4603277", a));
    // Hex digits are read without regard to case, so both spellings give equal bytes.
    ASSERT_TRUE(PlatformUUIDFromText("a996fd7e-b738-11d3-8519-0050e4603277", b));
    EXPECT_TRUE(a == b);
    // Bytes follow the order of the text: the first two digits, A9, fill byte 0 and the last two,
    // 77, fill byte 15.
    EXPECT_EQ(a.bytes[0], 0xA9);
    EXPECT_EQ(a.bytes[15], 0x77);
    // In turn: no text, one digit short, a plus sign where a hyphen belongs, and a letter that is
    // no hex digit.
    for (const char* bad : {"", "A996FD7E-B738-11D3-8519-0050E460327", "A996FD7E+B738-11D3-8519-0050E4603277",
                            "G996FD7E-B738-11D3-8519-0050E4603277"}) {
        EXPECT_FALSE(PlatformUUIDFromText(bad, b)) << bad;
    }
    EXPECT_FALSE(PlatformUUIDFromText(nullptr, b));
}

TEST(PluginInterface, InstanceCounts) {
    PlatformUUIDBytes factory{};
    ASSERT_TRUE(PlatformUUIDFromText("00000000-1111-2222-3333-444444444444", factory));
    EXPECT_EQ(PlugInInstanceCount(factory), 0);
    PlugInAddInstanceForFactory(factory);
    PlugInAddInstanceForFactory(factory);
    EXPECT_EQ(PlugInInstanceCount(factory), 2);
    PlugInRemoveInstanceForFactory(factory);
    PlugInRemoveInstanceForFactory(factory);
    // One removal more than there were additions: the count goes 2, 1, 0 and then stays at 0
    // instead of turning negative.
    PlugInRemoveInstanceForFactory(factory);
    EXPECT_EQ(PlugInInstanceCount(factory), 0);
}

}  // namespace
