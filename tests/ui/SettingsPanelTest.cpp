// The settings panel as the player uses it: each control's effect on the preferences and on
// what the game does (the mixer, the music, the language of every text, the fishing gauge's
// switch, the quality of the effects), and the backup export.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/SaveManager.h"
#include "game/fishing/FishingSpot.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MoreGames.h"
#include "game/ui/Setting.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/Slider.h"
#include "platform/render/ui/Text.h"
#include "platform/render/ui/Toggle.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Device.h"
#include "platform/system/WebGet.h"
#include "ShellDriver.h"

namespace {

using shelltest::kBox;
using shelltest::kSetting;

// Drives the real game from the title with taps and drags, then reads the result in three places:
// the control, the stored preference and the system it acts on. Each test boots its own game.
class SettingsPanel : public shelltest::ShellGame {
  protected:
    // Looked up afresh on every call, because a test may boot more than once and each start has
    // its own panel. Valid only after Boot.
    game::Setting& panel() { return *game::GameManager::Ins->uiManager->setting; }
    // Counts the requests for one sound since the history was last cleared, so a test clears it
    // before the taps it wants to measure.
    int SfxCount(const std::string& name) {
        int n = 0;
        for (const auto& r : gp::AudioManager::Get().History())
            if (r.kind == gp::AudioRequest::Kind::Sfx && r.name == name) ++n;
        return n;
    }
    void OpenFromTitle() { Tap("/Canvas/Options/SettingButton"); }
};

TEST_F(SettingsPanel, TheTitlesGearOpensThePanelWithoutTheTutorialAndTheCloseButtonHidesIt) {
    Boot();
    ASSERT_NE(game::GameManager::Ins->uiManager->setting, nullptr) << "the interface root knows the panel";
    EXPECT_FALSE(Active(kSetting));
    OpenFromTitle();
    EXPECT_TRUE(Active(kSetting));
    EXPECT_FALSE(Active(kBox + "Tutorial")) << "no tutorial on the title";
    EXPECT_FALSE(Active(kBox + "MoreGames")) << "no more-games button on the title";
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with "version ". The number after it is left open.
    EXPECT_EQ(TextOf(kBox + "Version").rfind("version ", 0), 0u);
    Tap(kBox + "Close");
    EXPECT_FALSE(Active(kSetting));
}

TEST_F(SettingsPanel, TheSliderOpensAtTheStoredVolumeOr0Point9AndDrivesTheMixer) {
    struct Case {
        const char* stored;
        float shown;
    };
    // No stored value and a stored 0 both open at 0.9, so a zero counts as "not set". A null
    // pointer here means that the game starts without the preference.
    for (const Case& c : {Case{nullptr, 0.9f}, Case{"0", 0.9f}, Case{"0.4", 0.4f}}) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            Boot({{"MasterVolume", c.stored}});
        else
            Boot();
        OpenFromTitle();
        EXPECT_NEAR(panel().sliderVolume->value, c.shown, 1e-4);
        // Read straight after opening the panel, with the slider untouched: the stored level has
        // to reach the mixer without any dragging.
        EXPECT_NEAR(gp::AudioManager::Get().MasterVolume(), c.shown, 1e-3) << "heard at the stored level from the start";
    }
    // Dragging to the left end: the mixer follows while moving, the preference when released.
    const float before = save().MasterVolume();
    // The last case above leaves the game running at 0.4, so that is the stored volume the drag
    // starts from.
    gp::Slider& slider = *panel().sliderVolume;
    // From the knob to the left of the track (the slider lies at y 190 on a 1280x720 screen).
    ASSERT_TRUE(driver->drag(kBox + "VolumeSlider", 300, 190)) << driver->lastLine();
    EXPECT_NEAR(slider.value, slider.minValue, 1e-4);
    EXPECT_NEAR(gp::AudioManager::Get().MasterVolume(), slider.value, 1e-3);
    // First that the stored value moved away from 0.4, then that it is the slider's own value. The
    // left end is compared with minValue, which need not be 0.
    EXPECT_NE(save().MasterVolume(), before);
    EXPECT_NEAR(save().MasterVolume(), slider.value, 1e-4) << "stored when the finger lifts";
}

TEST_F(SettingsPanel, MusicAndSoundSwitchesStoreTheirPreferenceAndActAtOnce) {
    Boot();
    OpenFromTitle();
    Tap(kBox + "BGM");
    EXPECT_EQ(driver->prefsGet("BGM"), "0");
    EXPECT_FALSE(save().IsBGM_ON());
    // The switch acts on the music's volume, 0 for off and 1 for on, apart from the master volume
    // that the slider drives.
    EXPECT_EQ(gp::AudioManager::Get().MusicVolume(), 0.0f);
    Tap(kBox + "BGM");
    EXPECT_EQ(driver->prefsGet("BGM"), "1");
    EXPECT_EQ(gp::AudioManager::Get().MusicVolume(), 1.0f);

    // Forgets the sounds of booting and of the earlier taps, so the counts below belong to the SFX
    // switch alone.
    gp::AudioManager::Get().ClearHistory();
    Tap(kBox + "SFX");
    EXPECT_EQ(driver->prefsGet("SFX"), "0");
    EXPECT_FALSE(save().IsSFX_ON());
    EXPECT_EQ(SfxCount("pop"), 0) << "switching the sounds off is silent";
    Tap(kBox + "SFX");
    EXPECT_EQ(driver->prefsGet("SFX"), "1");
    // The history is not cleared between the two taps, so 1 is the total for both. The switch must
    // store its new state before its own "pop" is asked for, or the first tap would be heard and
    // the second silent.
    EXPECT_EQ(SfxCount("pop"), 1) << "switching them on is heard";
}

TEST_F(SettingsPanel, EasierFishingIsTheFishingGaugesPreference) {
    Boot();
    // "(none)" is what the driver answers for a key that was never stored. A default that wrote
    // itself at start would fail here.
    EXPECT_EQ(driver->prefsGet(game::FishingSpot::kEasyFishingKey), "(none)");
    OpenFromTitle();
    EXPECT_FALSE(panel().easyFishingToggle->isOn) << "off by default";
    Tap(kBox + "EasyFishing");
    // The key is written out as text, so storing the switch under another name, which would lose a
    // player's earlier choice, fails the test.
    EXPECT_EQ(driver->prefsGet("easyFishing"), "1");
    Tap(kBox + "EasyFishing");
    EXPECT_EQ(driver->prefsGet("easyFishing"), "0");
    EXPECT_FALSE(Active(kBox + "FullScreenRow")) << "no window to make full screen in a headless run";
}

TEST_F(SettingsPanel, TheLanguageButtonsSwitchEveryTextAtOnceAndRememberIt) {
    // The language is stored before the start, so the English texts below do not depend on the
    // default.
    Boot({{"Lang", "EN"}});
    OpenFromTitle();
    // The disabled button is how the panel shows the language in use, so after each switch the two
    // buttons must trade places.
    EXPECT_FALSE(panel().ENBtn->interactable) << "the current language's button is disabled";
    EXPECT_TRUE(panel().THBtn->interactable);
    EXPECT_EQ(TextOf(kBox + "Volume"), "Volume adjustment");
    EXPECT_EQ(TextOf(kBox + "Language"), "Language");
    EXPECT_EQ(TextOf("/Canvas/Credit"), "Developed by one man. Thank you for supporting.");
    EXPECT_EQ(TextOf(kBox + "Title/Text"), "Settings");

    Tap(kBox + "TH");
    EXPECT_EQ(save().lang, "TH");
    EXPECT_EQ(driver->prefsGet("Lang"), "TH");
    EXPECT_FALSE(panel().THBtn->interactable);
    EXPECT_TRUE(panel().ENBtn->interactable);
    EXPECT_EQ(TextOf(kBox + "Volume"), "ปรับระดับเสียง");
    EXPECT_EQ(TextOf(kBox + "Language"), "ภาษา");
    EXPECT_EQ(TextOf("/Canvas/Credit"), "เกมนี้พัฒนาคนเดียว ขอบคุณที่สนับสนุนครับ") << "the title's credit line follows";
    EXPECT_EQ(TextOf(kBox + "Title/Text"), "ตั้งค่า");
    // Fonts and sizes follow too, for every language-aware element, shown or not.
    for (game::LanguageSelector* sel : world().FindAll<game::LanguageSelector>(true)) {
        auto it = sel->lang_style.find("TH");
        // An element without a TH style or without a text has nothing to compare and is passed
        // over. The `true` above brings in the hidden elements as well.
        if (it == sel->lang_style.end() || !sel->_text) continue;
        EXPECT_EQ(sel->_text->font, it->second.font) << sel->object().Path();
        EXPECT_EQ(sel->_text->fontSize, static_cast<float>(it->second.size)) << sel->object().Path();
    }
    // The disabled button cannot change anything.
    Tap(kBox + "TH");
    EXPECT_EQ(save().lang, "TH");
    // A new start keeps the choice.
    Boot();
    // This start is given no preferences, so TH can come only from what the tap stored in the run
    // before.
    EXPECT_EQ(save().lang, "TH");
}

TEST_F(SettingsPanel, QualityLevelsChangeTheParticleCountsAndAreAppliedAtTheNextStart) {
    Boot();
    OpenFromTitle();
    // A system of its own outside the world, used just to ask how many of 20 particles a quality
    // level lets through: 7 at Low, 13 at Medium and all 20 at High, which is a third, two thirds
    // and the whole, rounded.
    gp::ParticleSystem probe;
    probe.burst = 20;
    EXPECT_EQ(gp::Device::QualityLevel(), 3);
    EXPECT_EQ(probe.QualityBurst(), 20);
    Tap(kBox + "Quality/Low");
    EXPECT_EQ(gp::Device::QualityLevel(), 1);
    EXPECT_EQ(driver->prefsGet("quality"), "1");
    EXPECT_EQ(probe.QualityBurst(), 7);
    Tap(kBox + "Quality/Medium");
    EXPECT_EQ(gp::Device::QualityLevel(), 2);
    EXPECT_EQ(probe.QualityBurst(), 13);
    // The toggles show the level in use; tapping it again keeps it.
    Tap(kBox + "Quality/Medium");
    // A second tap on the chosen level must not switch it off, or no level would be selected.
    EXPECT_EQ(gp::Device::QualityLevel(), 2);
    EXPECT_TRUE(world().Find(kBox + "Quality/Medium")->GetComponent<gp::Toggle>()->isOn);
    EXPECT_FALSE(world().Find(kBox + "Quality/High")->GetComponent<gp::Toggle>()->isOn);
    // Leaves level 1 stored, which differs from the 3 set next, so the start below has something
    // to restore.
    Tap(kBox + "Quality/Low");

    // The level belongs to the program, not to one game, and survives a Boot. Left at 1, the check
    // after the start would pass even if the stored level were never applied.
    gp::Device::SetQualityLevel(3);  // as a fresh program would start
    Boot();
    EXPECT_EQ(gp::Device::QualityLevel(), 1) << "the stored level is applied at start";
    // Back to 3 for the tests that follow, as this one also expects 3 at its beginning.
    gp::Device::SetQualityLevel(3);
}

TEST_F(SettingsPanel, TheBackupControlPutsAReadableBackupOnTheClipboard) {
    Boot();
    EnterHouse();
    // Whatever shows here on entering the house is taken away first, so the tap on the gear meets
    // the plain interface.
    if (Active("/Manager/Canvas2/Tut")) world().Destroy(world().Find("/Manager/Canvas2/Tut"));
    // Replaces anything the clipboard held before, so the backup read back below comes from
    // Export.
    gp::Clipboard::Current().SetText("");
    Tap("~/GameManager/MainCanvas/SettingButton");
    ASSERT_TRUE(Active(kSetting));
    EXPECT_TRUE(Active(kBox + "Tutorial")) << "in the game the tutorial button shows";
    EXPECT_FALSE(Active(kBox + "CopySign"));
    Tap(kBox + "Export");
    EXPECT_TRUE(Active(kBox + "CopySign"));
    // Reading the text back through the save code proves that it can be restored, not merely that
    // something was copied. It gives an optional, which must hold a value before the fields are
    // compared.
    auto back = save().LoadFromString(gp::Clipboard::Current().GetText());
    ASSERT_TRUE(back.has_value()) << "the clipboard holds a backup";
    // The day and the number of bag entries stand for the whole save. They are compared with the
    // running game's data, so nothing may change it between Export and here.
    EXPECT_EQ(back->time.day, save().data->time.day);
    EXPECT_EQ(back->bag.size(), save().data->bag.size());
    Tap(kBox + "Close");
    EXPECT_FALSE(Active(kSetting));
    Tap("~/GameManager/MainCanvas/SettingButton");
    // The panel is closed and opened again because the notice must not still be there the next
    // time the player looks.
    EXPECT_FALSE(Active(kBox + "CopySign")) << "the notice goes when the panel closes";
}

// Needs no game, since the decision is a static function of the reply's text. Blanks and line ends
// around the reply are ignored, but what remains must be exactly a small "y": "Y" and "yes" both
// keep the button hidden.
TEST(MoreGamesTest, OnlyTheReplyYShowsTheButton) {
    struct Case {
        const char* body;
        bool shows;
    };
    for (const Case& c : {Case{"y", true}, Case{"y\n", true}, Case{"  y \r\n", true}, Case{"Y", false},
                          Case{"yes", false}, Case{"", false}, Case{"n", false}})
        EXPECT_EQ(game::MoreGames::ReplySaysShow(c.body), c.shows) << '"' << c.body << '"';
}

TEST_F(SettingsPanel, WithNoGamesListAddressTheMoreGamesButtonStaysHiddenAndNothingIsAsked) {
    ASSERT_EQ(gp::WebGet::SettingAddress(game::MoreGames::kAddressSetting), "") << "the shipped setting is empty";
    Boot();
    // Checked once after the start and again at the end, after entering the house, opening the
    // panel and asking directly, so none of these steps may send a request.
    EXPECT_EQ(gp::WebGet::Pending(), 0u) << "no request without an address";
    EnterHouse();
    if (Active("/Manager/Canvas2/Tut")) world().Destroy(world().Find("/Manager/Canvas2/Tut"));
    Tap("~/GameManager/MainCanvas/SettingButton");
    EXPECT_TRUE(Active(kBox + "Tutorial"));
    EXPECT_FALSE(Active(kBox + "MoreGames"));
    // Calling the check by hand must report false and still leave nothing pending.
    EXPECT_FALSE(panel().moregames->checkOnline());
    EXPECT_EQ(gp::WebGet::Pending(), 0u);
}

}  // namespace
