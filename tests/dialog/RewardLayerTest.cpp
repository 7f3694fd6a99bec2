// A completed quest shows its friendship "+N" and the reward confetti over the dialog and the
// quest box: both are drawn after every graphic of the interface they celebrate over.
#include <string>
#include <vector>

#include "dialog/QuestBoxWorld.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ui/Text.h"

namespace questtest {
namespace {

using RT = game::NameList::RewardType;

class RewardLayer : public QuestBoxWorld {
  protected:
    static bool Under(const gp::SceneObject* o, const gp::SceneObject* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    }
    // Completes a quest handed in from the bag; the frame right after the tap.
    void Complete() {
        bag().AddItem("egg", 1);
        game::QuestData q = Quest("thanks", {{"egg", 1, 5}}, RT::Money);
        q.reward_friendship = 2;
        Open(q, 0, false);
        ASSERT_EQ(Tap(box->okQuestBtn.get()), "");
        Run(1.0f);
        ASSERT_EQ(Tap(box->completeQuestBtn.get()), "");
        Run(0.1f);
        gp::UiLayout::Run(*world);
        gp::DrawList::Build(*world, items);
    }
    int IndexOf(const gp::Component* c) const {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].component == c) return static_cast<int>(i);
        return -1;
    }
    // The last item drawn of the interface root other than `except`'s subtree.
    int LastInterface(const gp::SceneObject* except) const {
        int last = -1;
        gp::SceneObject* canvas = ui ? &ui->object() : nullptr;
        for (size_t i = 0; i < items.size(); ++i) {
            const gp::SceneObject* o = &items[i].component->object();
            if (Under(o, canvas) && !(except && Under(o, except))) last = static_cast<int>(i);
        }
        return last;
    }
    std::vector<gp::DrawItem> items;
};

TEST_F(RewardLayer, TheFriendshipPlusIsDrawnOverTheQuestBoxAndTheDialog) {
    Complete();
    ASSERT_TRUE(dialog->plusText);
    ASSERT_TRUE(dialog->plusTransform && dialog->plusTransform->activeInHierarchy()) << "the +N rises";
    EXPECT_EQ(dialog->plusText->text, "+2");
    const int plus = IndexOf(dialog->plusText.get());
    ASSERT_GE(plus, 0) << "the +N is drawn";
    EXPECT_GT(plus, LastInterface(dialog->plusTransform.get())) << "nothing of the interface covers it";
    EXPECT_GT(items[static_cast<size_t>(plus)].groupAlpha, 0.0f);
}

TEST_F(RewardLayer, TheRewardConfettiIsDrawnOverTheInterface) {
    Complete();
    int confetti = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].kind == gp::DrawItem::Kind::Particles &&
            items[i].component->object().name().find("confetti") != std::string::npos)
            confetti = static_cast<int>(i);
    ASSERT_GE(confetti, 0) << "the confetti is drawn";
    EXPECT_GT(confetti, LastInterface(nullptr)) << "the dialog and the quest box are under it";
}

}  // namespace
}  // namespace questtest
