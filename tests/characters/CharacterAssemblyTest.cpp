// Putting a figure together from numbered parts: which templates each number builds, where
// they go, which record is used, and the shared tint of the whole figure.
#include "characters/ActorWorld.h"
#include "platform/render/SpriteRenderer.h"

using actortest::ActorWorld;
using game::Character;

namespace {

// The sprite of a part object (its own, or that of its first child for the hair).
std::string SpriteOf(const gp::Handle<gp::SceneObject>& part) {
    // Optional parts such as the beard, hat or glasses may not have been built, so the handle is
    // checked before anything is read through it.
    if (!part) return "";
    if (auto* sr = part->GetComponent<gp::SpriteRenderer>()) return sr->sprite;
    auto* inside = part->GetComponentInChildren<gp::SpriteRenderer>(true);
    return inside ? inside->sprite : "";
}

// The expected sprites for one face number. The eyes have a sprite for each side, while one
// eyebrow sprite serves both sides.
struct FaceCase {
    int face;
    std::string eyeR, eyeL, eyebrow, beard, cheek;
};

}  // namespace

// Has no player of its own from SetUp: each test picks the appearance first, because the actor is
// built from the numbers already in the record.
class CharacterAssembly : public ActorWorld {
  protected:
    // The player's record with these appearance numbers, then the player's actor.
    Character* PlayerWith(int body, int face, int hair, int dress, int hat, int glasses) {
        game::PersonSaveData& p = data().people[data().mainChar];
        // The record carries its own key as career, just as the record that SetCharacter makes for
        // "engineer" has career "engineer".
        p.career = data().mainChar;
        p.body = body;
        p.face = face;
        p.hair = hair;
        p.dress = dress;
        p.hat = hat;
        p.glasses = glasses;
        return MakePlayer();
    }
};

// Faces 1 and 2 use the male sprites, 3 and 4 the female ones, and the sprite numbers start again
// at 1 for the second pair: face 4 shows eyeR2. One actor goes through all the rows, so going from
// face 2 to 3 also checks that the beard is taken away.
TEST_F(CharacterAssembly, FaceSetsBuildTheirGendersPartsAndOnlyTheirOwnExtras) {
    const FaceCase cases[] = {
        {1, "face/male/eyeR1", "face/male/eyeL1", "face/male/eyebrow1", "", ""},
        {2, "face/male/eyeR2", "face/male/eyeL2", "face/male/eyebrow2", "face/male/beard1", ""},
        {3, "face/female/eyeR1", "face/female/eyeL1", "face/female/eyebrow1", "", "face/cheek1"},
        {4, "face/female/eyeR2", "face/female/eyeL2", "face/female/eyebrow2", "", "face/cheek1"},
    };
    Character* ch = PlayerWith(1, 1, 1, 1, 0, 0);
    ASSERT_NE(ch, nullptr);
    for (const auto& c : cases) {
        ch->ChangeFace(c.face);
        const auto& p = ch->parts();
        EXPECT_EQ(SpriteOf(p.eyeR), c.eyeR) << "face " << c.face;
        EXPECT_EQ(SpriteOf(p.eyeL), c.eyeL) << "face " << c.face;
        EXPECT_EQ(SpriteOf(p.eyebrowR), c.eyebrow) << "face " << c.face;
        EXPECT_EQ(SpriteOf(p.eyebrowL), c.eyebrow) << "face " << c.face;
        EXPECT_EQ(SpriteOf(p.beard), c.beard) << "face " << c.face;
        EXPECT_EQ(SpriteOf(p.cheek), c.cheek) << "face " << c.face;
        // Each part sits under its own mount point.
        EXPECT_EQ(p.eyeR->parent(), ch->eyeRTf.get());
        EXPECT_EQ(p.eyebrowL->parent(), ch->eyebrowLTf.get());
        // The beard and the cheek exist for some faces only, so their parent is looked at only
        // when the part was built.
        if (p.beard) EXPECT_EQ(p.beard->parent(), ch->mouthTf.get());
        if (p.cheek) EXPECT_EQ(p.cheek->parent(), ch->headTf.get());
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on the
    // empty list of a passing run.
    EXPECT_TRUE(NewContentErrors().empty()) << NewContentErrors().front().message;
}

// Body 2 gives the skin2 sprites, with one hand and one leg sprite shared by both sides. The dress
// number reaches further than the dress: number 3 also supplies both sleeves and both legs.
TEST_F(CharacterAssembly, BodyNumberSelectsTheSetBeforeItAndOutfitPartsGoToTheirMounts) {
    Character* ch = PlayerWith(2, 3, 4, 3, 2, 3);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->bodySp->sprite, "actor/skin2/body");
    EXPECT_EQ(ch->handRSp->sprite, "actor/skin2/hand");
    EXPECT_EQ(ch->handLSp->sprite, "actor/skin2/hand");
    EXPECT_EQ(ch->headSp->sprite, "actor/skin2/head");
    EXPECT_EQ(ch->legRSp->sprite, "actor/skin2/leg");
    EXPECT_EQ(ch->legLSp->sprite, "actor/skin2/leg");

    const auto& p = ch->parts();
    EXPECT_EQ(SpriteOf(p.dress), "dress/3/dress");
    EXPECT_EQ(p.dress->parent(), ch->dressTf.get());
    EXPECT_EQ(SpriteOf(p.handR), "dress/3/hand");
    EXPECT_EQ(SpriteOf(p.handL), "dress/3/hand");
    EXPECT_EQ(p.handR->parent(), ch->handRTf.get());
    EXPECT_EQ(p.handL->parent(), ch->handLTf.get());
    EXPECT_EQ(SpriteOf(p.legR), "dress/3/leg");
    EXPECT_EQ(p.legL->parent(), ch->legLTf.get());
    EXPECT_EQ(p.hair->parent(), ch->hairTf.get());
    EXPECT_EQ(p.hat->parent(), ch->headTf.get());
    EXPECT_EQ(SpriteOf(p.hat), "hat/2");
    EXPECT_EQ(SpriteOf(p.glasses), "glasses/3");
    // The far sleeve draws behind the body, the near one in front of it.
    auto order = [](const gp::Handle<gp::SceneObject>& o) {
        return o->GetComponent<gp::SpriteRenderer>()->sortingOrder;
    };
    // The orders are compared with the body's and not with fixed numbers, so the whole figure can
    // be moved to other sorting orders as long as the layers keep their sequence.
    EXPECT_LT(order(p.handL), ch->bodySp->sortingOrder);
    EXPECT_GT(order(p.handR), ch->bodySp->sortingOrder);
    EXPECT_TRUE(NewContentErrors().empty()) << NewContentErrors().front().message;
}

// Hair 3 is made of two renderers under one part, hair 6 is read through the first one found. Hair
// 0 removes the part altogether, and a style can be put on again from there.
TEST_F(CharacterAssembly, HairStyleWithABackPieceBuildsBothAndZeroMeansBare) {
    Character* ch = PlayerWith(1, 1, 3, 1, 0, 0);
    ASSERT_TRUE(ch->parts().hair);
    auto sprites = ch->parts().hair->GetComponentsInChildren<gp::SpriteRenderer>(true);
    // Fatal on purpose, since the lines below index both entries. The front piece is expected
    // first and the back piece second.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->sprite, "hair/3");
    EXPECT_EQ(sprites[1]->sprite, "hair/3_back");
    EXPECT_LT(sprites[1]->sortingOrder, ch->bodySp->sortingOrder) << "the back piece is behind the body";

    ch->ChangeHair(0);
    EXPECT_FALSE(ch->parts().hair);
    ch->ChangeHair(6);
    EXPECT_EQ(SpriteOf(ch->parts().hair), "hair/6");
}

// Zero does not mean the same for all parts: hat 0 and glasses 0 build nothing, while
// ChangeDress(0) leaves the present outfit on, so the figure is not undressed.
TEST_F(CharacterAssembly, OptionalPartsComeAndGoAndDressZeroKeepsTheOutfit) {
    Character* ch = PlayerWith(1, 1, 1, 2, 0, 0);
    EXPECT_FALSE(ch->parts().hat);
    EXPECT_FALSE(ch->parts().glasses);
    ch->ChangeHat(4);
    ch->ChangeGlasses(1);
    EXPECT_EQ(SpriteOf(ch->parts().hat), "hat/4");
    EXPECT_EQ(SpriteOf(ch->parts().glasses), "glasses/1");
    ch->RemoveHat();
    ch->RemoveGlasses();
    EXPECT_FALSE(ch->parts().hat);
    EXPECT_FALSE(ch->parts().glasses);

    // The address is kept to tell the same dress object from a new one with the same sprite.
    gp::SceneObject* dress = ch->parts().dress.get();
    ch->ChangeDress(0);
    EXPECT_EQ(ch->parts().dress.get(), dress);
    ch->ChangeDress(5);
    EXPECT_EQ(SpriteOf(ch->parts().dress), "dress/5/dress");
    // No frame runs between the change and this check: the replaced dress is marked destroyed at
    // once, while the old pointer can still be asked.
    EXPECT_TRUE(dress->destroyed());
    // Showing changes only the figure; the wardrobe writes the record itself.
    EXPECT_EQ(ch->data->dress, 2);
}

// SetCharacter has two paths. A key already in the save keeps its record, appearance included; a
// new key gets a record filled from the content.
TEST_F(CharacterAssembly, KnownKeyReusesItsRecordAndNewKeyCopiesTheContentOnce) {
    Character* ch = PlayerWith(3, 2, 5, 6, 3, 2);
    // Set to 4 to show the one field that does not survive on the path of a known key:
    // SetCharacter puts it back to 0.
    data().people[data().mainChar].curIndQuest = 4;
    ch->SetCharacter(data().mainChar, nullptr);
    // The addresses are compared, not the values. If the actor worked on a copy, what is written
    // through data would not reach the save.
    EXPECT_EQ(ch->data, &data().people[data().mainChar]) << "the very record of the save";
    EXPECT_EQ(ch->data->hair, 5) << "wardrobe changes survive";
    EXPECT_EQ(ch->data->curIndQuest, 0);
    EXPECT_EQ(ch->bodySp->sprite, "actor/skin3/body");

    // Makes sure that the key is new; otherwise the lines below would test the path of the known
    // key again.
    ASSERT_FALSE(data().people.contains("engineer"));
    const game::PersonData& content = db.Person("engineer");
    ch->SetCharacter("engineer", nullptr);
    ASSERT_TRUE(data().people.contains("engineer"));
    game::PersonSaveData& rec = data().people["engineer"];
    EXPECT_EQ(rec.career, "engineer");
    EXPECT_EQ(rec.body, content.body);
    EXPECT_EQ(rec.face, content.face);
    EXPECT_EQ(rec.hair, content.hair);
    EXPECT_EQ(rec.dress, content.dress);
    EXPECT_EQ(rec.hat, content.hat);
    EXPECT_EQ(rec.glasses, content.glasses);
    EXPECT_EQ(ch->career, "engineer");
    EXPECT_EQ(ch->personData, &content);
}

// One actor takes on each person of the content in turn, so a number without a matching template
// shows up here. The errors are listed one by one, which names all the bad entries in a single
// run.
TEST_F(CharacterAssembly, EveryCharacterOfTheContentAssemblesWithoutContentErrors) {
    Character* ch = MakePlayer();
    ASSERT_NE(ch, nullptr);
    for (const auto& [key, person] : db.people) ch->SetCharacter(key, nullptr);
    for (const auto& e : NewContentErrors()) ADD_FAILURE() << e.file << " " << e.where << ": " << e.message;
}

// The material is handed over once, in SetCharacter. The hat and the tool are made afterwards and
// must pick it up from the figure, or a fade would leave them behind.
TEST_F(CharacterAssembly, GivenMaterialTintsEveryPartOfTheFigureIncludingLaterOnes) {
    Character* ch = PlayerWith(1, 3, 4, 1, 1, 1);
    auto mat = gp::Material::Make();
    ch->SetCharacter(data().mainChar, mat);
    ch->ChangeHat(2);
    ch->HoldTool("hoe");
    // Parts of the first build were made without this material. Any that still hung on the figure
    // would fail the loop below.
    Run(0.05f);  // let the replaced parts go
    auto sprites = ch->mainBody()->GetComponentsInChildren<gp::SpriteRenderer>(true);
    // Keeps the loop from passing on a figure that has hardly any renderers.
    ASSERT_GT(sprites.size(), 15u);
    for (auto* sr : sprites) EXPECT_EQ(sr->material, mat) << sr->sprite;
    // One write to the shared material has to show on a part. Face 3 is used in this test because
    // it has the cheek that is read here.
    mat->color.a = 0.25f;
    EXPECT_FLOAT_EQ(ch->parts().cheek->GetComponent<gp::SpriteRenderer>()->TintedColor().a, 0.25f);
}

// The bar and bubble hang under the player's actor, 3.5 above its origin. They have to be moved to
// the new actor before the old one goes, or they would be destroyed together with it.
TEST_F(CharacterAssembly, PlayerActorIsReplacedWholeAndKeepsTheBarAndBubble) {
    Character* first = MakePlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ui().object().parent(), &first->object());
    EXPECT_FLOAT_EQ(ui().object().localPosition.y, 3.5f);
    Character* second = MakePlayer();
    Run(0.05f);
    EXPECT_NE(second, first);
    EXPECT_EQ(cm->current.get(), second);
    EXPECT_EQ(ui().object().parent(), &second->object());
    EXPECT_FALSE(ui().object().destroyed());
    // Counted after the short run, by which time the first actor must be gone.
    EXPECT_EQ(world->persistentRoot()->GetComponentsInChildren<Character>(true).size(), 1u);
}
