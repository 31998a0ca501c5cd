// The change rule every behaviour of the window rests on: a real change runs the control's
// handler once, the same value runs nothing, selecting no item runs nothing.
#include "model/controls.h"

#include <gtest/gtest.h>

#include "model/form_main_controls.h"

using namespace dz::device;

namespace {

// handler counts runs of onChange; observed counts observer notifications.
struct Counters {
    int handler = 0;
    int observed = 0;
};

// The observer captures the Counters by reference, so they must outlive the control.
template <typename C>
void watch(C& control, Counters& n) {
    control.observe([&n] { ++n.observed; });
}

TEST(EditChangeRule, NewTextRunsHandlerOnceSameTextNothing) {
    Edit e("E");
    Counters n;
    e.onChange = [&n] { ++n.handler; };
    watch(e, n);
    e.setText("5");
    EXPECT_EQ(n.handler, 1);
    EXPECT_EQ(n.observed, 1);
    e.setText("5");
    EXPECT_EQ(n.handler, 1);
    EXPECT_EQ(n.observed, 1);
    // The first setColor notifies observers (observed goes 1 to 2) but not the handler. The
    // repeated colour notifies nothing, so observed stays 2.
    e.setColor(Color::Yellow);
    e.setColor(Color::Yellow);
    EXPECT_EQ(n.handler, 1) << "colour is not a value change";
    EXPECT_EQ(n.observed, 2);
}

TEST(EditChangeRule, HandlerRewritingTextRunsNestedOnce) {
    // A handler that normalises the text changes it again, which runs it once more, nested;
    // the inner run finds the normalised text and stops.
    Edit e("E");
    int runs = 0;
    e.onChange = [&] {
        ++runs;
        // Without this check each nested run would set "1" again. With it, "300" gives the outer
        // run plus one inner run, which finds "1", so runs is 2.
        if (e.text() != "1") e.setText("1");
    };
    e.setText("300");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(e.text(), "1");
}

// start is the index before the call, request goes to setItemIndex, and the last two fields are
// the index and handler count expected after it.
struct RadioCase {
    const char* name;
    int start;
    int request;
    int expectedIndex;
    int expectedHandlerRuns;
};

class RadioChangeRule : public ::testing::TestWithParam<RadioCase> {};

TEST_P(RadioChangeRule, SelectionAndHandler) {
    const auto& c = GetParam();
    RadioGroup g("G", "Group", {"a", "b", "c", "d", "e"}, c.start);
    int runs = 0;
    g.onClick = [&] { ++runs; };
    g.setItemIndex(c.request);
    EXPECT_EQ(g.itemIndex(), c.expectedIndex);
    EXPECT_EQ(runs, c.expectedHandlerRuns);
}

// Five items give indices 0 to 4. A request of 7 clamps to 4 and runs the handler once. Any
// negative request becomes -1, and moving from 2 to -1 runs nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RadioChangeRule,
                         ::testing::Values(RadioCase{"new_item", 1, 3, 3, 1},
                                           RadioCase{"same_item", 1, 1, 1, 0},
                                           RadioCase{"past_last_selects_last", 1, 7, 4, 1},
                                           RadioCase{"past_last_when_last_already", 4, 9, 4, 0},
                                           RadioCase{"none_runs_nothing", 2, -1, -1, 0},
                                           RadioCase{"below_none_is_none", 2, -5, -1, 0},
                                           RadioCase{"from_none_to_item", -1, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The numeric position is kept, not the text: index 2 was "8 hours" and becomes "40 minutes" in
// the longer list, then clamps to 1 when only two items are left.
TEST(RadioItems, ReplacingItemsKeepsPositionAndRunsNoHandler) {
    RadioGroup g("G", "Group", {"10 minutes", "40 minutes", "8 hours", "always on"}, 2);
    int runs = 0;
    g.onClick = [&] { ++runs; };
    g.setItems({"always off", "10 minutes", "40 minutes", "8 hours", "always on"});
    EXPECT_EQ(g.itemIndex(), 2);
    EXPECT_EQ(g.selectedText(), "40 minutes");
    g.setItems({"x", "y"});
    EXPECT_EQ(g.itemIndex(), 1) << "position limited to the new last item";
    EXPECT_EQ(runs, 0);
}

TEST(RadioItems, DeletingSelectedLastItemMovesToNewLastSilently) {
    RadioGroup g("RadioGroupSerialConfig", "Serial &config", kSerialConfigItems, 4);
    int runs = 0;
    g.onClick = [&] { ++runs; };
    // Deleting the selected last of five items moves the selection to the new last, index 3,
    // without onClick. Appending later leaves the selection where it is.
    g.deleteItem(4);
    EXPECT_EQ(g.count(), 4);
    EXPECT_EQ(g.itemIndex(), 3);
    EXPECT_EQ(g.selectedText(), "8N2");
    EXPECT_EQ(runs, 0);
    g.appendItem("SL comp");
    EXPECT_EQ(g.itemIndex(), 3);
}

TEST(CheckBoxChangeRule, OnlyRealChangesRunTheHandler) {
    // The checkbox starts checked, so setChecked(true) is no change. false then true are two
    // changes. The tag given to the constructor stays 5.
    CheckBox b("B", "Box", true, 5);
    int runs = 0;
    b.onClick = [&] { ++runs; };
    b.setChecked(true);
    EXPECT_EQ(runs, 0);
    b.setChecked(false);
    b.setChecked(true);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(b.tag(), 5);
}

TEST(ButtonClick, RunsOnlyWhileEnabled) {
    Button b("B", "Save");
    int runs = 0;
    b.onClick = [&] { ++runs; };
    // Changing the enabled state runs no handler, and a click while disabled is ignored.
    b.setEnabled(false);
    b.click();
    EXPECT_EQ(runs, 0);
    b.setEnabled(true);
    b.click();
    EXPECT_EQ(runs, 1);
}

TEST(ToggleButton, PressFlipsThenClicksSetDownDoesNotClick) {
    ToggleButton t("SpeedButtonConnect", "Connect");
    std::vector<bool> seen;
    // press flips the state before the handler runs, so the handler records true and then false.
    // setDown changes the state silently and adds no entry.
    t.onClick = [&] { seen.push_back(t.down()); };
    t.press();
    t.press();
    t.setDown(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t.down());
}

// A spinner steps from the number its edit shows, whoever put it there; only an edit without a
// number falls back to the last number it held.
TEST(Spinner, StepsFromTheNumberItsEditShows) {
    struct Case {
        const char* name;
        int min, max, position;
        std::vector<std::string> shown;  // the edit's texts before the click, in order
        int delta;
        std::string after;
        int position_after;
    };
    // "1,000" comes from 999+1 with thousands grouped. "$10" reads as 16, so +1 gives 17. "300"
    // clamps to 247, and +1 stays at the maximum. "abc" falls back to the last number, 20, so +1
    // gives 21.
    const Case cases[] = {
        {"empty edit: from the position", 0, 2000, 999, {}, +1, "1,000", 1000},
        {"shown by the program", 1, 247, 1, {"20"}, +1, "21", 21},
        {"typed down", 0, 100, 1, {"5", "50"}, -1, "49", 49},
        {"grouped thousands", 0, 2000, 50, {"1,500"}, +1, "1,501", 1501},
        {"no wrap at the top", 0, 2000, 50, {"2000"}, +1, "2,000", 2000},
        {"no wrap at the bottom", 0, 100, 1, {"0"}, -1, "0", 0},
        {"above the range: clamped first", 1, 247, 1, {"300"}, +1, "247", 247},
        {"below the range: clamped first", 1, 247, 9, {"-5"}, -1, "1", 1},
        {"no number now: the last one it held", 1, 247, 1, {"20", "abc"}, +1, "21", 21},
        {"hexadecimal", 0, 2000, 50, {"$10"}, +1, "17", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Edit e("E");
        Spinner s("S", e, c.min, c.max, c.position);
        // The texts are set before onChange is attached, so only the spinner's own change is
        // recorded.
        for (const auto& text : c.shown) e.setText(text);
        std::vector<std::string> changes;
        e.onChange = [&] { changes.push_back(e.text()); };
        s.step(c.delta);
        EXPECT_EQ(e.text(), c.after);
        EXPECT_EQ(s.position(), c.position_after);
        // The click is one keystroke's worth of change, or none when the text stays.
        EXPECT_EQ(changes, c.shown.empty() || c.shown.back() != c.after
                               ? std::vector<std::string>{c.after}
                               : std::vector<std::string>{});
    }
}

TEST(ComboBox, SelectionShowsItsTextAndTypingDropsIt) {
    ComboBox box("ComboBoxComPort");
    int runs = 0;
    box.onChange = [&] { ++runs; };
    box.addItem("/dev/ttyUSB0");
    box.addItem("/dev/ttyUSB1");
    // Choosing an item copies its text into the box and runs onChange once. Choosing the same
    // index again runs nothing.
    box.setItemIndex(1);
    EXPECT_EQ(box.text(), "/dev/ttyUSB1");
    EXPECT_EQ(runs, 1);
    box.setItemIndex(1);
    EXPECT_EQ(runs, 1);
    // Text that is not chosen from the list clears the selection to -1.
    box.setText("/dev/pts/7");
    EXPECT_EQ(box.itemIndex(), -1);
    EXPECT_EQ(box.text(), "/dev/pts/7");
    box.clear();
    EXPECT_TRUE(box.items().empty());
    EXPECT_EQ(box.itemIndex(), -1);
}

TEST(FormMainDesignState, InitialStatesOfKeyControls) {
    FormMainControls c;
    EXPECT_EQ(c.FormMain.caption(), "DAzaderi");
    EXPECT_EQ(c.SpeedButtonConnect.caption(), "Connect");
    EXPECT_FALSE(c.SpeedButtonConnect.down());
    EXPECT_EQ(c.RadioGroupBitrate.itemIndex(), 1);
    EXPECT_EQ(c.RadioGroupSerialConfig.count(), 5);
    EXPECT_EQ(c.RadioGroupAnalogOutMode.selectedText(), "0 ÷ 5 V");
    EXPECT_EQ(c.RadioGroupAnalogOutSel.selectedText(), "select by digital input");
    EXPECT_FALSE(c.RadioGroupLedsSwitchOffTime.visible());
    EXPECT_EQ(c.RadioGroupStatsReset.itemIndex(), 3);
    EXPECT_TRUE(c.CheckBoxPT100ReadingEnable.checked());
    EXPECT_FALSE(c.PanelStats.visible());
    EXPECT_FALSE(c.PanelWindCfg.visible());
    for (auto* b : {&c.ButtonRead, &c.ButtonWrite, &c.ButtonSave, &c.ButtonReset,
                    &c.ButtonStatsClear, &c.ButtonStatsSaveForcing})
        EXPECT_FALSE(b->enabled()) << b->name();
    // Only the first two of the seven reading slots start visible.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c.ReadingSlots[static_cast<size_t>(i)]->visible(), i < 2);
    EXPECT_EQ(c.LabeledEditReadings0.label(), "Irrad [W/m2]");
    EXPECT_EQ(c.LabeledEditReadings1.label(), "PT100 t [°C]");
    EXPECT_FALSE(c.LabeledEditReadings6.readOnly());
    // Every status field starts in the ButtonFace colour with no text.
    for (auto* f : c.StatusFields) {
        EXPECT_EQ(f->color(), Color::ButtonFace) << f->name();
        EXPECT_TRUE(f->text().empty());
    }
    EXPECT_EQ(c.LabeledEditNodeAddress.text(), "1");
    EXPECT_EQ(c.LabeledEditSerialDelay.text(), "1");
    EXPECT_EQ(c.LabeledEditEnergyThr.text(), "50");
    EXPECT_EQ(c.StatusBar1.panel(0), "TxCount:");
}

}  // namespace
