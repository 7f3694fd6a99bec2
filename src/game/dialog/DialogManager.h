#pragma once
// The conversation box: the screen darkens, a large portrait of the villager fades in beside
// the text panel with the villager's name and friendship, and the text types itself out one
// character at a time, page after page ("&" separates pages in a text). A tap on the panel
// finishes a page at once or turns to the next one. When the last page is passed the box
// either closes by itself or stays open for the quest list and the quest box, which show their
// own pages in the same box. It also plays the rising "+N" friendship effect of a reward.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Math.h"
#include "platform/tween/Tween.h"

namespace gp {
class Button;
class CanvasGroup;
class Image;
struct Material;
class Text;
}  // namespace gp

namespace game {

class Character;
class LanguageSelector;
class QuestBox;
class QuestList;

class DialogManager : public gp::Component {
    GP_COMPONENT(DialogManager)
  public:
    // Opening and closing timings, in seconds.
    static constexpr float kFadeBgIn = 0.25f;
    static constexpr float kTextDelay = 0.25f;
    static constexpr float kPortraitDelay = 0.4f;
    static constexpr float kPortraitFade = 0.3f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kRevealStep = 0.015f;  // per typed character, real time
    static constexpr float kBgAlpha = 0.3f;
    static constexpr float kPlusRise = 0.5f;  // world units
    static constexpr float kPlusSeconds = 1.0f;

    // --- authored on the template
    gp::Handle<Character> character;        // the portrait actor
    gp::Handle<gp::SceneObject> charPos;    // where the portrait stands
    gp::Handle<gp::SceneObject> box;        // everything shown while the box is up
    gp::Handle<gp::Image> bgFade;           // the darkening behind the box
    gp::Handle<gp::Image> bgText;           // the text panel (its tap turns pages)
    gp::Handle<gp::CanvasGroup> charGroup;  // fades the portrait's name plate
    gp::Handle<LanguageSelector> text;      // the page text
    gp::Handle<LanguageSelector> nameText;  // the villager's name
    gp::Handle<gp::Text> friendshipText;    // the friendship number
    gp::Handle<gp::SceneObject> next;       // the next-page icon
    gp::Handle<gp::Button> closeBtn;        // closes the box
    gp::Handle<gp::Text> plusText;          // the "+N" of the friendship effect
    gp::Handle<gp::SceneObject> plusTransform;
    // The portrait's sprites draw on this layer, this much above their own order.
    std::string portraitLayer = "UI";
    int portraitOrder = 10;
    // Messages the quest box shows ("noHenArea", "noLivestockArea", "constructionDeny", "bagFull").
    std::map<std::string, ConversationScript> conversations;

    // --- found at creation
    std::shared_ptr<gp::Material> charMat;  // the portrait's tint; its alpha fades the figure
    QuestBox* questBox = nullptr;
    QuestList* questList = nullptr;

    // The greeting of the villager tapped last; shown again when the quest box closes.
    std::string lastMessage;

    // --- the pages and where the typing is
    std::vector<std::string> messages;
    int index = 0;                   // pages started so far
    std::vector<std::string> _char;  // the characters (UTF-8 code points) of the current page
    int char_length = 0;
    int ind = 0;  // characters of the current page shown

    bool isFinished = true;
    bool isNext = false;
    bool lockNext = false;
    bool autoHide = false;
    bool autoInvokeEnd = false;
    bool showIconEnd = false;
    std::function<void()> OnEndMessage;
    std::function<void()> OnDialogComplete;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void Start() override;

    // Sets the pages: the text split at every "&". Shows nothing by itself.
    void AddText(const std::string& msg);
    // Opens the box for the character `career` named `charName` and starts the pages once the
    // opening fades are done. Does nothing without pages.
    void ShowDialog(const std::string& career, const std::string& charName,
                    std::function<void()> onEndMessage, bool autoInvokeEnd,
                    std::function<void()> onDialogComplete, bool autoHide, bool showIconEnd, bool lockNext);
    // Starts the pages at once in the box that is already up, same portrait and name.
    void ShowDialogStatic(std::function<void()> onEndMessage, std::function<void()> onDialogComplete,
                          bool showIconEnd, bool autoHide, bool lockNext);
    // The tap on the text panel: completes the page being typed, or turns a complete page.
    void OnNext();
    // Closes the box (also the close control).
    void HideDialog();
    // Shows the portrait character's friendship again.
    void UpdateFriendship();
    // Plays the rising friendship effect with the text `num` ("+3").
    void ShowFriendshipFX(const std::string& num);

    // --- read by tests and tools
    // The text shown on the panel now.
    const std::string& shownText() const;
    bool IsOpen() const;
    bool nextIconShown() const;
    // How many times the portrait was dressed as another character.
    int portraitBuilds() const { return portraitBuilds_; }

  private:
    // A two-language message as authored on the template.
    struct ConversationField : ConversationScript {
        void Describe(gp::Fields& f);
    };

    void CheckMessage();
    void RevealText();
    void SetPageText(const std::string& value);
    void KillFades();
    void RememberPlusPosition();
    void SortPortrait();

    gp::Tween reveal_;
    gp::Tween opening_;
    gp::Vec2 plusPosition_;  // anchored position (interface) or local position
    bool plusRemembered_ = false;
    std::string pageText_;
    bool opened_ = false;
    int portraitBuilds_ = 0;
    std::map<std::string, ConversationField> authoredConversations_;
};

}  // namespace game
