/*
 * Turns the name of an operation, with its one argument, into a call on the controller or the
 * character that a node carries. `CallTagged` finds the node by its tag and hands it to `Call`,
 * which tries the controller's names, then the character's, and last sends the bare name to the
 * node itself. Operations that are routines are started through `Run` on the component that owns
 * them.
 */
#include "minigames/road_crossing/messages.h"

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "minigames/road_crossing/rcg_game_controller.h"
#include "minigames/road_crossing/rcg_player.h"

namespace chirpo::RoadCrossing {
namespace {

int Whole(float number) { return RoundToInt(number); }

// False means only that the name is not in this list, so that `Call` goes on to the character; an
// operation that does nothing still counts as answered. Numbers for whole-valued operations are
// rounded, not cut off: 2.7 becomes 3.
bool CallController(RCGGameController& game, std::string_view name, const Argument& argument) {
    const float number = argument.number;
    if (name == "ChangeScore") game.ChangeScore(Whole(number));
    else if (name == "ChangeLives") game.Run(game.ChangeLives(Whole(number)));
    else if (name == "ActivatePowerup") game.Run(game.ActivatePowerup(Whole(number)));
    else if (name == "Victory") game.Run(game.Victory(number));
    else if (name == "GameOver") game.Run(game.GameOver(number));
    else if (name == "SetScoreMultiplier") game.SetScoreMultiplier(Whole(number));
    else if (name == "SetGameSpeed") game.SetGameSpeed(number);
    else if (name == "SetPlayerSpeed") game.SetPlayerSpeed(number);
    else if (name == "MovePlayer") game.MovePlayer(argument.text);
    else if (name == "ResetDeathLine") game.ResetDeathLine();
    else if (name == "LevelUp") game.LevelUp();
    else return false;
    return true;
}

// The operations that take a placement match only when there is one. Without it, "AttachToThis"
// falls through to false instead of making a reference from null, and the name goes on to `Send`.
bool CallPlayer(RCGPlayer& player, std::string_view name, const Argument& argument) {
    const float number = argument.number;
    Node* placement = argument.placement;
    if (name == "Move") player.Move(argument.text);
    else if (name == "CancelMove") player.CancelMove(number);
    else if (name == "AddCoin") player.AddCoin(Whole(number));
    else if (name == "Die") player.Die(Whole(number));
    else if (name == "Spawn") player.Spawn();
    else if (name == "SetPlayerSpeed") player.SetPlayerSpeed(number);
    else if (name == "Victory") player.Victory();
    else if (name == "Detach") player.Detach();
    else if (name == "ChangeHeight" && placement) player.ChangeHeight(*placement);
    else if (name == "AttachToThis" && placement) player.AttachToThis(*placement);
    else if (name == "AttachAnimation" && placement) player.Run(player.AttachAnimation(placement));
    else return false;
    return true;
}

} // namespace

void Call(Node& target, std::string_view name, Argument argument) {
    // "Victory" and "SetPlayerSpeed" are in both lists, so on a node with both components the
    // controller would answer them and the character would not.
    if (auto* game = target.Get<RCGGameController>(); game && CallController(*game, name, argument)) return;
    if (auto* player = target.Get<RCGPlayer>(); player && CallPlayer(*player, name, argument)) return;
    // The node may answer the message itself, as a figure's look does.
    target.Send(name);
}

void CallTagged(std::string_view tag, std::string_view name, Argument argument) {
    if (Node* target = FindTagged(tag)) Call(*target, name, argument);
}

void PlayOnTagged(const std::string& tag, const SoundPtr& clip) {
    if (tag.empty() || !clip) return;
    Node* speaker = FindTagged(tag);
    if (auto* source = speaker ? speaker->Get<SoundSource>() : nullptr) source->PlayOneShot(clip);
}

} // namespace chirpo::RoadCrossing
