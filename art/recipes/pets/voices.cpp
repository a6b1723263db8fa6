// The pets' voices. Each sound is timed to the clip that it goes with.

#include "art/baker/book.h"
#include "art/recipes/pets/prop_tricks.h"

namespace chirpo::art {
namespace {

// One pet's voice, from which the sound functions below build their sounds. Pitches are passed
// around as multiples of hz and become real frequencies in Say, so one score fits a Bear at 155
// and a Chihuahua at 580.
struct Throat {
    const char* species;
    float hz, size, growl, breath;
    /// Its own call: a bark, a meow, a roar.
    const char* callVowels;
    Contour callTune;
    float callSeconds;

    /// The tune is in multiples of its own pitch.
    Audio Say(const std::string& vowels, Contour tune, float seconds, float vibrato = 0.012f) const {
        // The tune came in by value, so scaling it in place leaves the caller's contour as
        // multiples.
        for (float& point : tune.points) point *= hz;
        // Voice takes breath before growl, while the fields above and the rows of kThroats have
        // growl first.
        return Voice({tune, vowels, seconds, size, breath, growl, vibrato});
    }
    // Scales a copy of callTune but leaves it in multiples, since Say applies hz. For the Cat,
    // Call(1.25f) peaks at 1.45 * 1.25 * 470, about 852 Hz.
    Audio Call(float pitch = 1, float length = 1) const {
        Contour tune = callTune;
        for (float& point : tune.points) point *= pitch;
        return Say(callVowels, tune, callSeconds * length);
    }
    /// Short syllables that run from one pitch to another.
    Audio Laugh(const std::string& vowels, int count, float from, float to, float step = 0.14f) const {
        Audio laugh;
        for (int i = 0; i < count; ++i) {
            // Dividing by count means the last syllable stops short of the end pitch, and the
            // alternating factors make neighbours wobble. With 8 syllables from 1.6 to 1.1, the
            // first is 1.6 * 1.03 = 1.648 and the last 1.1625 * 0.96 = 1.116.
            const float pitch = Lerp(from, to, static_cast<float>(i) / count) * (i % 2 ? 0.96f : 1.03f);
            const Audio puff = Hiss({.hz = 1500 * size, .seconds = 0.04f, .seed = i + 1}).Gain(0.12f);
            // A puff of breath leads the voice by 0.02 s. The voice fills three quarters of the
            // step, so at the default 0.14 it ends at 0.125 and leaves a gap that keeps the
            // syllables apart.
            laugh += (puff + Say(vowels, {pitch * 1.08f, pitch, pitch * 0.9f}, step * 0.75f).At(0.02f)).At(step * i);
        }
        return laugh;
    }
};

// The species string names the sound folder and looks up the pet's prop tricks, so its spelling
// matters. The recipes keep references to these rows, which works because the array lives as long
// as the program.
const Throat kThroats[] = {
    {"Basset", 190, 1.05f, 0.15f, 0.06f, "uoou", {0.9f, 1.3f, 1.15f, 0.8f}, 0.36f},
    {"Bear", 155, 0.95f, 0.4f, 0.08f, "uoao", {0.85f, 1.15f, 1.1f, 0.8f}, 0.45f},
    {"Cat", 470, 1.55f, 0, 0.03f, "mieaou", {0.9f, 1.35f, 1.45f, 1.2f, 0.85f}, 0.5f},
    {"Chihuahua", 580, 1.7f, 0.08f, 0.05f, "iai", {1.1f, 1.5f, 1}, 0.12f},
    {"Dalmatian", 350, 1.35f, 0.2f, 0.07f, "aau", {1.2f, 1.4f, 0.8f}, 0.17f},
    {"Giraffe", 260, 1.2f, 0, 0.04f, "mmue", {0.85f, 0.95f, 1.05f, 1.45f}, 0.44f},
    {"Labrador", 295, 1.25f, 0.18f, 0.07f, "uaou", {0.95f, 1.45f, 1.1f, 0.75f}, 0.21f},
    {"Lion", 215, 1.1f, 0.65f, 0.14f, "uaaao", {0.8f, 1.3f, 1.25f, 1, 0.7f}, 0.52f},
    {"Poodle", 450, 1.5f, 0.05f, 0.04f, "uiau", {1, 1.5f, 1.4f, 1.1f}, 0.16f},
    {"Seal", 320, 1.15f, 0.45f, 0.05f, "aoo", {1.25f, 1.3f, 0.9f}, 0.24f},
};

Audio Boing(float hz = 180) {
    return Tone({.hz = {hz, hz * 2.4f, hz * 2}, .seconds = 0.3f, .decay = 3, .vibrato = 0.09f, .vibratoHz = 22})
        .Gain(0.5f);
}
Audio Bump() {
    return (Tone({.hz = {170, 60}, .seconds = 0.16f}) + Hiss({.hz = 500, .seconds = 0.06f}).Gain(0.3f)).Gain(0.7f);
}
Audio Whoosh(float seconds) {
    return Hiss({.hz = {400, 1700, 600}, .seconds = seconds, .attack = seconds / 2, .decay = 1, .sharpness = 3})
        .Gain(0.4f);
}
Audio Twinkle() { return Chimes("C6 E6 G6 C7", 0.06f, 0.4f).Gain(0.22f); }
Audio TaDa(const Throat& pet) {
    return pet.Say("ea", 1.2f, 0.12f).Then(pet.Say("aa", {1.55f, 1.62f, 1.55f}, 0.42f), 0.03f) + Twinkle();
}

Audio Greeting(const Throat& pet) {
    const Audio call = pet.Call();
    // A short call, such as a bark, is given twice, the second time a little higher; a longer one
    // is given once. The test measures the rendered call, so a change to callSeconds can tip a
    // species from one form to the other.
    return (call.Seconds() < 0.3f ? call.Then(pet.Call(1.12f), 0.07f) : call)
        .Then(pet.Say("aai", {1.2f, 1.6f, 1.35f}, 0.34f), 0.1f);
}

// The squeal starts just after the spring and ends at 1.32 s, ahead of the landing at 1.4. Shift
// these times together, or the thump falls inside the squeal.
Audio Somersault(const Throat& pet) {
    return pet.Say("mu", {0.8f, 1}, 0.4f).Gain(0.6f) + Boing().At(0.55f) +
           pet.Say("uiii", {1.1f, 1.9f, 2, 1.4f}, 0.7f).At(0.62f) + Bump().At(1.4f) + TaDa(pet).At(1.85f);
}

Audio Pirouette(const Throat& pet) {
    Audio all = pet.Say("uuii", {1, 1.3f, 1.6f, 1.9f}, 1.3f, 0.04f).At(0.5f).Gain(0.8f);
    for (float time : {0.6f, 1.f, 1.35f}) all += Whoosh(0.35f).At(time);
    return all + pet.Say("oaoaou", {1.4f, 1, 1.25f, 0.9f, 1.05f, 0.75f}, 1.2f, 0.05f).At(2.1f) + Twinkle().At(2.1f) +
           pet.Laugh("e", 3, 1.5f, 1.3f).At(3.5f);
}

// The second intake ends at 1.35 s and the burst comes at 1.5, so there is a held breath before
// the sneeze.
Audio Sneeze(const Throat& pet) {
    const Audio burst = Hiss({.hz = {4500, 2500}, .seconds = 0.16f, .decay = 2}).Gain(0.7f);
    return pet.Say("ea", {1, 1.25f}, 0.3f).At(0.2f).Gain(0.6f) +
           pet.Say("eaa", {1.15f, 1.6f}, 0.5f).At(0.85f).Gain(0.8f) + burst.At(1.5f) +
           pet.Say("iuu", {1.9f, 1.5f, 0.9f}, 0.32f).At(1.58f) + Bump().At(2.05f) +
           pet.Laugh("i", 4, 1.6f, 1.3f).At(2.6f).Gain(0.8f);
}

Audio StarJumps(const Throat& pet) {
    Audio all;
    // Jumps start at 0.35, 1.0, 1.65 and 2.3 s, each with a higher spring and cry than the last,
    // which leaves room for the finish at 3.
    for (int i = 0; i < 4; ++i)
        all += (Boing(170 + 25 * i) + pet.Say(i % 2 ? "eo" : "ea", {1.1f + 0.1f * i, 1.3f + 0.1f * i}, 0.2f).At(0.06f))
                   .At(0.35f + 0.65f * i);
    return all + TaDa(pet).At(3);
}

// The pet's own call climbs a major scale, 1, 9/8 and 5/4, and the long note holds the fifth at
// 3/2. Calls start 0.5 s apart and are cut to 0.9 of their length, so even the Lion's 0.52 s call
// becomes 0.468 and ends before the next.
Audio Song(const Throat& pet) {
    return pet.Call(1, 0.9f).At(0.3f) + pet.Call(1.125f, 0.9f).At(0.8f) + pet.Call(1.25f, 0.9f).At(1.3f) +
           pet.Say("auuuo", {1.2f, 1.5f, 1.5f, 1.5f, 1.5f, 1.3f}, 1.15f, 0.035f).At(2) + Twinkle().At(3.35f);
}

// The big actions that some species play with their props, each timed to its clip in script_props.cpp.

/// A short grunt of effort, as at a kick or a catch.
Audio Hup(const Throat& pet, float pitch = 1.3f) { return pet.Say("u", {pitch * 0.9f, pitch * 1.15f}, 0.16f); }
Audio Ooh(const Throat& pet) { return pet.Say("ou", {1.1f, 1.45f, 1.3f}, 0.45f).Gain(0.8f); }
Audio Munching(const Throat& pet, float from, float to) {
    Audio munch;
    // An empty span, with from at or past to, gives silence. A munch that starts just before the
    // end still runs its full 0.22 s past it.
    for (float at = from; at < to; at += 0.48f) munch += pet.Say("mam", {1.05f, 1.15f, 1}, 0.22f).Gain(0.55f).At(at);
    return munch;
}

Audio KeepyUppy(const Throat& pet) {
    Audio all = Ooh(pet).At(0.3f);
    for (const float kick : {1.4f, 2.1f, 2.8f}) all += Hup(pet, 1.2f + kick * 0.1f).At(kick);
    return all + pet.Say("uiii", {1.3f, 2, 1.9f, 1.5f}, 0.8f).At(3.5f) + TaDa(pet).At(4.6f);
}

Audio CatchInMouth(const Throat& pet, float catchAt) {
    return Ooh(pet).At(0.3f) + Bump().At(catchAt) + Munching(pet, catchAt + 0.5f, 3.3f) +
           pet.Say("mum", {1, 1.45f, 1.1f}, 0.4f).At(3.6f);
}

Audio PawCatch(const Throat& pet, float catchAt) {
    return Ooh(pet).At(0.35f) + Hup(pet).At(catchAt - 0.05f) + TaDa(pet).At(catchAt + 0.6f);
}

// Fills the time between bites with chewing. The bites must be in ascending order, as each one
// sets where the next stretch of chewing begins.
Audio Munch(const Throat& pet, const std::vector<float>& bites, float seconds) {
    Audio all = pet.Say("mmm", {1, 1.2f, 1.1f}, 0.5f).At(0.3f);
    float after = 0.9f;
    for (const float bite : bites) {
        // Chewing stops starting 0.35 s before the bite, more than a munch lasts, so the crunch is
        // heard alone. For a first bite at 1.8 the munches start at 0.9 and 1.38, and the last
        // ends at 1.6.
        all +=
            Munching(pet, after, bite - 0.35f) + Hiss({.hz = 2600, .seconds = 0.12f, .decay = 6}).Gain(0.5f).At(bite);
        after = bite + 0.3f;
    }
    // The closing hum takes 0.45 s, so starting no later than 0.6 s before the end keeps it inside
    // the clip even when the last bite comes late.
    return all + pet.Say("mum", {1, 1.5f, 1.15f}, 0.45f).At(std::min(after + 0.1f, seconds - 0.6f));
}

Audio Chase(const Throat& pet) {
    Audio all = Ooh(pet).At(0.3f);
    for (const float hop : {1.2f, 2.03f, 2.86f}) all += pet.Call(1.25f, 0.7f).At(hop);
    return all + pet.Say("uiii", {1.2f, 1.9f, 1.6f}, 0.45f).At(3.6f) + Bump().At(4.05f) + Bump().At(5.05f) +
           pet.Laugh("a", 3, 1.5f, 1.3f).At(4.4f);
}

// The hum runs from 1.3 to 2.3 s, right up to the second grunt, so it covers the whole first
// balance.
Audio NoseBalance(const Throat& pet) {
    return Ooh(pet).At(0.3f) + Hup(pet).At(1.1f) + pet.Say("mmmm", {1.2f, 1.25f, 1.2f, 1.25f}, 1, 0.03f).At(1.3f) +
           Hup(pet, 1.5f).At(2.3f) + pet.Say("a", {1.3f, 1.7f}, 0.25f).At(3.7f) +
           pet.Laugh("a", 6, 1.6f, 1.3f, 0.17f).At(4.15f);
}

Audio Splash(const Throat& pet) {
    Audio all;
    for (const float slap : {0.7f, 1.8f, 3.f}) all += pet.Laugh("i", 3, 1.7f, 1.4f, 0.12f).At(slap + 0.05f);
    return all + pet.Call(1.2f).At(3.9f);
}

Audio Admire(const Throat& pet) {
    return Ooh(pet).At(0.4f) + pet.Say("mmm", {1.1f, 1.3f, 1.2f}, 0.7f).At(1.1f) +
           pet.Say("mua", {1.4f, 1.6f}, 0.2f).At(2.3f) + Twinkle().At(2.45f) + pet.Laugh("i", 3, 1.5f, 1.3f).At(2.8f);
}

Audio Thirsty(const Throat& pet) { return Ooh(pet).At(0.35f) + pet.Say("aa", {1.3f, 1.1f, 0.95f}, 0.6f).At(1.2f); }

// Only the catches and Munch take their times from the trick's moments; the others follow the
// fixed times written in their functions, which must be changed by hand along with the clip. A
// catch needs at least one moment, because at(0) throws on an empty list.
Audio PropVoice(const Throat& pet, const pets::PropTrick& trick) {
    using pets::Trick;
    const std::vector<float>& at = trick.moments;
    switch (trick.trick) {
    case Trick::KeepyUppy: return KeepyUppy(pet);
    case Trick::CatchInMouth: return CatchInMouth(pet, at.at(0));
    case Trick::PawCatch:
    case Trick::ScoopUp: return PawCatch(pet, at.at(0));
    case Trick::Munch: return Munch(pet, at, trick.seconds);
    case Trick::Chase:
    case Trick::FetchBone: return Chase(pet);
    case Trick::NoseBalance: return NoseBalance(pet);
    case Trick::Splash: return Splash(pet);
    case Trick::Admire: return Admire(pet);
    case Trick::Thirsty: return Thirsty(pet);
    }
    return {};
}

Audio Snore(const Throat& pet) {
    // This calls Voice directly to give its own loudness curve, so it has to multiply by pet.hz
    // itself.
    const Audio in =
        Voice({{pet.hz * 0.3f, pet.hz * 0.38f}, "oa", 1.2f, pet.size * 0.8f, 0.3f, 0.9f, 0, {0, 0.6f, 1, 0}});
    const Audio out =
        Tone({.hz = {pet.hz + 800, pet.hz + 400}, .seconds = 0.9f, .attack = 0.25f, .decay = 2}).Gain(0.15f) +
        Hiss({.hz = {1400, 700}, .seconds = 1.1f, .attack = 0.3f, .decay = 2}).Gain(0.2f);
    // The breath out ends at about 2.9 s. The empty Audio placed at 3.65 adds no sound, only the
    // pause before the loop comes round to the next breath in.
    return (in.LowPass(1400).At(0.2f) + out.At(1.8f) + Audio().At(3.65f)).Looped().Quieter(0.45f);
}

const std::pair<const char*, Audio (*)(const Throat&)> kSounds[] = {
    {"greeting", Greeting},
    {"head",
     [](const Throat& pet) {
         return Boing(260) + pet.Say("ouou", {1.5f, 1.1f, 1.35f, 1}, 0.7f, 0.05f).At(0.15f);
     }},
    {"giggle", [](const Throat& pet) { return pet.Laugh("a", 8, 1.6f, 1.1f, 0.16f); }},
    {"ouch",
     [](const Throat& pet) {
         return pet.Say("aau", {1.5f, 1.9f, 1.2f}, 0.3f) + pet.Laugh("ou", 3, 1.5f, 1.3f, 0.36f).At(0.4f);
     }},
    {"tickle",
     [](const Throat& pet) {
         return pet.Say("ui", {1.2f, 2}, 0.18f).Then(pet.Laugh("i", 7, 1.9f, 1.5f, 0.11f), 0.08f);
     }},
    {"swipe",
     [](const Throat& pet) {
         return Whoosh(0.3f) + pet.Say("uoaa", {1, 1.7f, 1.5f, 1.1f}, 0.75f, 0.03f).At(0.08f);
     }},
    {"yum",
     [](const Throat& pet) {
         return pet.Laugh("mam", 3, 1.1f, 1, 0.22f).Then(pet.Say("mum", {1, 1.45f, 1.1f}, 0.5f), 0.1f) +
                Hiss({.hz = 2200, .seconds = 0.07f}).Gain(0.5f);
     }},
    {"cheer",
     [](const Throat& pet) {
         return pet.Say("iaai", {1.2f, 1.7f, 1.8f, 1.5f}, 0.5f).At(0.15f).Then(pet.Call(1.2f), 0.2f);
     }},
    {"snore", Snore},
    {"action1", Somersault},
    {"action2", Pirouette},
    {"action3", Sneeze},
    {"action4", StarJumps},
    {"action5", Song},
};

const Recipes kVoices([](Book& book) {
    for (const Throat& pet : kThroats) {
        const std::string folder = std::string("voices/") + pet.species + "/";
        const std::vector<pets::PropTrick> own = pets::PropTricksOf(pet.species);
        for (const auto& [name, make] : kSounds) {
            // A prop trick takes over the general action with the same number, so the names in
            // kSounds must keep the form "action" plus a digit. Without this check both sounds
            // would be added under one name.
            const bool replaced = std::ranges::any_of(
                own, [&](const pets::PropTrick& trick) { return name == "action" + std::to_string(trick.action); });
            if (!replaced) book.AddSound(folder + name, [&pet, make = make] { return make(pet); });
        }
        // The trick is captured by copy because own is gone after this turn of the outer loop,
        // whereas pet refers to the lasting kThroats array.
        for (const pets::PropTrick& trick : own)
            book.AddSound(folder + "action" + std::to_string(trick.action),
                          [&pet, trick] { return PropVoice(pet, trick); });
    }
});

} // namespace
} // namespace chirpo::art
