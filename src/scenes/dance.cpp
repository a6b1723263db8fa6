/*
 * Builds a room's dance mode: a stage away from the room, a camera, a music player with timed
 * dances and a panel of buttons. The stage, camera and panel are built once and start hidden,
 * which is the state the room is in before a dance. From then on the `Switched` handler set in
 * `AddDanceMode` swaps room and stage, so whatever one side shows or runs must be undone there for
 * the other.
 */
#include "scenes/dance.h"

#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "kit/effects.h"
#include "kit/widgets.h"
#include "rooms/dance/camera_switcher.h"
#include "rooms/dance/dance_position_correction.h"
#include "rooms/dance/ui_dance.h"

namespace chirpo {
namespace {

/// Out of sight of the room.
constexpr Vec3 kStageAt{0, 0, -300};
/// Eight beats: once through a dance.
constexpr float kPhraseSeconds = 4;

// One entry gives both a sound source and a timeline in `AddTracks`. Four phrases of
// `kPhraseSeconds` make a timeline of 16 seconds.
struct Track {
    const char* tune;
    /// The dance for each phrase.
    std::array<int, 4> dances;
};
constexpr std::array<Track, 3> kTracks{
    {{"dance/Boogie", {1, 2, 1, 3}}, {"dance/Calypso", {2, 3, 2, 1}}, {"dance/Hoedown", {3, 1, 3, 2}}}};

Node& AddStage(Node& room) {
    Node& stage = room.AddChild("DanceStage", kStageAt);
    Environment& night = stage.Add<Environment>();
    night.SkyTop = 0x2A1C78;
    // Horizon, lower sky and fog share one colour, so that what fades into the fog meets the sky
    // without an edge.
    night.SkyHorizon = night.SkyBelow = night.Fog = 0x7A48C8;
    night.FogStart = 9;
    night.FogEnd = 22;
    night.FogAmount = 1;
    night.ShadowCentre = kStageAt;
    night.ShadowRadius = 3;
    AddModel(stage, "dance/stage", {.castsShadow = false});
    for (const char* picture : {"fx/star", "fx/note"})
        stage.AddChild("Confetti", {0, 3.4f, 0.9f})
            .Add<Particles>(ParticleDef{.picture = picture,
                                        .rate = 7,
                                        .life = {3, 4},
                                        .speed = {0.6f, 1},
                                        .size = {0.1f, 0.2f},
                                        .direction = -kUp,
                                        .spread = 25,
                                        .area = {4, 1, 1.2f},
                                        .spin = 120,
                                        .colors = {kSun, kPink, kSky, kWhite, kGrass}});
    // Sky, fog, confetti and viewpoints all hang on this node, so one switch covers them.
    stage.SetActive(false);
    return stage;
}

// The stage must exist first, for the viewpoints are its children and their positions are relative
// to it. The camera itself hangs on the room's root, so it is switched apart from the stage.
Node& AddCameras(const Room& room, Node& stage) {
    Node& camera = AddCamera(room.root, {.at = -kForward, .name = "DanceCamera"}).Self();
    CameraSwitcher& switcher = camera.Add<CameraSwitcher>();
    switcher.targetName = room.pet->AddChild("DanceFocus", kUp * 0.95f).Name;
    // As long as one phrase of the timelines, so a change to `kPhraseSeconds` alters both
    // together.
    switcher.interval = kPhraseSeconds;
    switcher.stability = 0.7f;
    switcher.rotationSpeed = 3;
    switcher.fovCurve = {Vec2(4, 52), Vec2(8, 40)};
    for (const Vec3& at : {Vec3(0, 1.6f, -6), Vec3(-2.6f, 1.3f, -4.2f), Vec3(2.8f, 2, -4.4f), Vec3(0.8f, 0.6f, -4.4f),
                           Vec3(-1.2f, 3.2f, -6.5f)})
        switcher.points.push_back(stage.AddChild("Viewpoint", at));
    camera.SetActive(false);
    return camera;
}

SoundControl& AddTracks(const Room& room) {
    SoundControl& player = room.root.AddChild("DanceMusic").Add<SoundControl>();
    player.targetName = room.pet->Name;
    player.animatorcontroller = PetDanceMachine();
    player.lastanimatorcontroller = PetMachine();
    player.FullIKSet = room.pet->Need<FullBodyIk>();
    for (const Track& track : kTracks) {
        SoundSource& source = AddMusic(player.Self(), track.tune);
        source.PlaysOnEnable = false;
        player.musicSources.push_back(source);
        // Timelines and sources grow together, one of each per track, so the same index finds a
        // tune and its dances.
        auto& timeline = player.timelines.emplace_back();
        // The size is read before the entry goes in, so it counts the phrases already there. {1,
        // 2, 1, 3} gives Dance1 at 0 seconds, Dance2 at 4, Dance1 at 8 and Dance3 at 12.
        for (const int dance : track.dances)
            timeline.push_back({kPhraseSeconds * static_cast<float>(timeline.size()), "Dance" + std::to_string(dance)});
    }
    return player;
}

void AddPlayerPanel(UIDance& ui) {
    Node& panel = AddGroup(ui.Self(), "DancePanel");
    Node& card = AddCard(panel, {.at = {360, 132}, .size = {520, 220}, .radius = 56, .name = "Player"});
    ui.music_name = AddLabel(card, "", {.at = {0, 68}, .fontSize = 46, .name = "MusicName"});
    AddButton(card, "ButtonLeft", {{-164, -30}, Icons::kPrevious}, Bind(ui, &UIDance::ButtonLeft));
    AddButton(card, "ButtonRight", {{164, -30}, Icons::kNext}, Bind(ui, &UIDance::ButtonRight));
    Node& pause =
        AddButton(card, "ButtonPause", {{0, -30}, Icons::kPause, kGrass, 124}, Bind(ui, &UIDance::ButtonPause)).Self();
    // Each picture is named for the track's state, and shows what a press will do.
    Node& whilePlaying = pause.Child("Icon");
    whilePlaying.Name = "Play";
    AddIcon(*whilePlaying.Parent(), Icons::kPlay, Vec2(whilePlaying.LocalPosition()), 76).Self().Name = "Pause";
    ui.buttonpause = pause;
    ui.buttonclose = AddBackButton(panel, "HideDance", Bind(ui, &UIDance::HideDance), kHudBackDrop).Self();
    // Only this group is hidden, back button included; the canvas node that carries `ui` stays
    // active.
    ui.dancepanel = panel;
    panel.SetActive(false);
}

} // namespace

// Menu and coins are read during this call, so the screen must have its menu set beforehand; a
// coin node set later is not picked up.
void AddDanceMode(const Room& room, UIOutDoor& screen, Vec2 buttonAt) {
    AddDanceMode(room, *screen.MenuPanel, screen.CoinObj, buttonAt);
}

// The room needs its pet and camera, which are used unchecked, while `coins` may be empty.
UIDance& AddDanceMode(const Room& room, Node& menu, Ref<Node> coins, Vec2 buttonAt) {
    Node& stage = AddStage(room.root);
    Node& camera = AddCameras(room, stage);
    auto& avatar = room.pet->Need<PlayerAniController>();

    UIDance& ui = AddCanvas(room.root, "UIDance").Add<UIDance>();
    ui.soundcontrol = AddTracks(room);
    ui.repeatSet = room.pet->Get<RepeatStateMachine>();
    // The button sits in the menu and vanishes with it during a dance; the way out is then the
    // panel's back button.
    ui.buttondance =
        AddButton(menu, "ShowDance", {buttonAt, "dance/ball", kGrape, 96}, Bind(ui, &UIDance::ShowDance)).Self();
    ui.buttondance->Child("Icon").SetScale(1.2f);
    AddIcon(*ui.buttondance, "🎶", {26, -24}, 44);
    AddPlayerPanel(ui);

    auto& place = ui.soundcontrol->Self().Add<DancePositionCorrection>();
    place.correction_obj = room.pet;
    place.DancePosition = stage;

    // The room is copied, since the handler outlives this call. Menu and coins are tested at each
    // switch, but stage, camera, avatar and place are plain references and must last as long as
    // `ui` can raise the event.
    ui.Switched.Add(&ui, [room, menu = Ref(menu), coins, &stage, &camera, &avatar, &place](bool dancing) {
        avatar.AudioSet->Stop();
        // The pet's own controller rests while the music player runs the dances.
        avatar.SetEnabled(!dancing);
        room.camera->SetEnabled(!dancing);
        if (dancing) {
            place.ChangeToDancePosition();
            ThrowConfetti();
        } else {
            place.ChangeToStartPosition();
            room.pet->Need<Animator>().Play("cheer");
        }
        if (menu) menu->SetActive(!dancing);
        if (coins) coins->SetActive(!dancing);
        // The dance panel has a canvas of its own under the room's root, so it stays when the
        // room's canvas goes.
        room.canvas.SetActive(!dancing);
        stage.SetActive(dancing);
        camera.SetActive(dancing);
    });
    return ui;
}

} // namespace chirpo
