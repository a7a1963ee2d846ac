// Turns the recipes of content/sounds into clips.
#include <cmath>
#include <map>

#include "bake/Bake.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Meter.h"
#include "bake/sound/Score.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/OrderedMap.h"

namespace dralm::bake {
namespace {

/// Part of the cache's key: raise it when the synthesiser changes.
constexpr std::string_view Version = "sound 2";
// The file of this name holds the instruments that recipes share and makes no clip of its own.
constexpr std::string_view InstrumentsFile = "Instruments";
constexpr float HighestPeak = 0.89f;  // -1 dB

using Instruments = OrderedMap<std::string, std::vector<Tone>>;

/// A line of notes, played by an instrument or else by the layer's own tone.
struct Layer {
    void Describe(Fields& fields) {
        tone.Describe(fields);
        fields("instrument", instrument);
        fields("notes", notes);
        fields("at", at);
        fields("step", step);
        fields("repeat", repeat);
        fields("accents", accents);
        fields("pan", pan);
    }

    Tone tone;
    std::string instrument;
    std::string notes;
    // `at`, `step` and the lengths in `notes` are beats; the recipe's tempo turns them into
    // seconds.
    double at = 0;
    double step = 1;
    int repeat = 1;
    std::vector<float> accents{1};
    float pan = 0;
};

struct Recipe {
    void Describe(Fields& fields) {
        fields("loudness", loudness);
        fields("tempo", tempo);
        fields("length", length);
        fields("loop", loop);
        fields("stereo", stereo);
        fields("reverb", reverb);
        fields("pitchSpread", pitchSpread);
        fields("layers", layers);
    }

    double Seconds(double beats) const { return beats * 60 / tempo; }
    // Rounds from the full distance to the start, so rounding errors do not add up along a tune.
    std::size_t SampleAt(double beats) const {
        return static_cast<std::size_t>(RoundToInt(Seconds(beats) * AudioClip::SampleRate));
    }

    float loudness = -18;
    double tempo = 60;
    double length = 0;
    bool loop = false;
    bool stereo = false;
    float reverb = 0;
    float pitchSpread = 0;
    DataNode layers;
};

void Mix(Samples& into, std::size_t start, const Samples& samples, float gain) {
    // Grows the target but never shortens it: 10 samples mixed at 95 into 100 leave 105.
    into.resize(std::max(into.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        into[start + i] += samples[i] * gain;
    }
}

// Plays the score `repeat` times onto one track. Random numbers are drawn when a note is first
// rendered, so a repeated noise note sounds the same each time.
Samples Perform(const Layer& layer, const Recipe& recipe, const Instruments& instruments,
                RandomSource& random) {
    const std::vector<Tone>* tones = instruments.Find(layer.instrument);
    // An empty name means the layer's own tone; a name that was given but not found is a fault.
    if (!tones && !layer.instrument.empty()) {
        throw std::invalid_argument("there is no instrument \"" + layer.instrument + "\"");
    }
    if (layer.at < 0 || layer.step <= 0 || layer.accents.empty()) {
        throw std::invalid_argument("a layer needs at >= 0, step > 0 and at least one accent");
    }
    const Score score = Score::Parse(layer.notes, layer.step);
    std::map<std::pair<float, double>, Samples> played;  // a tune uses few different notes
    Samples track;
    std::size_t count = 0;
    for (int round = 0; round < layer.repeat; ++round) {
        for (const Score::Note& note : score.notes) {
            Samples& sound = played[{note.pitch, note.length}];
            if (sound.empty()) {
                const auto held = static_cast<float>(recipe.Seconds(note.length));
                for (const Tone& tone : tones ? *tones : std::vector{layer.tone}) {
                    // Play has already applied the tone's own gain. With an instrument, the
                    // layer's tone lends nothing but its gain, as a volume for the whole; without
                    // one, the same factor here would count twice.
                    Mix(sound, 0, tone.Play(note.pitch, held, random), tones ? layer.tone.gain : 1);
                }
            }
            // With `at` 1, a score of 4 beats and `round` at 2, a note starting at 0.5 falls on
            // beat 1 + 8 + 0.5 = 9.5. The accent count runs on through chords and rounds: with
            // accents 1 and 0.5 and three notes, the second round begins on 0.5.
            Mix(track, recipe.SampleAt(layer.at + round * score.length + note.start), sound,
                layer.accents[count++ % layer.accents.size()]);
        }
    }
    return track;
}

// The channels are all given one final length, because ToClip walks them by the size of the first.
void Finish(std::vector<Samples>& channels, const Recipe& recipe) {
    std::size_t audible = 0;
    for (std::size_t side = 0; side < channels.size(); ++side) {
        AddReverb(channels[side], recipe.reverb, static_cast<int>(side));
        CutBelow(channels[side], 30);
        audible = std::max(audible, AudibleLength(channels[side]));
    }
    if (audible == 0) {
        throw std::invalid_argument("the sound is silent");
    }
    // A length in the recipe is in beats and wins. Otherwise the channel that is audible longest
    // decides, so neither side is cut short.
    const std::size_t length = recipe.length > 0 ? recipe.SampleAt(recipe.length) : audible;
    for (Samples& channel : channels) {
        (recipe.loop ? WrapRound : EndAt)(channel, std::max<std::size_t>(length, 1));
    }
}

// Brings the sound to the recipe's loudness with one gain for all channels, which keeps their
// balance. It throws rather than limits when that gain would lift the peak over HighestPeak.
AudioClip ToClip(const std::vector<Samples>& channels, const Recipe& recipe) {
    float peak = 0;
    for (const Samples& channel : channels) {
        peak = std::max(peak, Peak(channel));
    }
    // A sound of one channel is heard from both speakers alike.
    std::vector<Samples> heard = channels;
    heard.resize(2, channels[0]);
    const float loudness = Loudness(heard, Speakers::Phone);
    // Decibels become a factor: going from -24 to -18 is 6 dB, or about 2.
    const float gain = std::pow(10.0f, (recipe.loudness - loudness) / 20);
    if (!(peak * gain <= HighestPeak)) {
        // The target at which the peak just reaches the limit, rounded down so that the advice
        // itself passes: loudness -20 and peak 0.5 give -14.99, hence -15.
        const int most = FloorToInt(loudness + 20 * std::log10(HighestPeak / peak));
        throw std::invalid_argument("it would clip: its loudness can be at most " +
                                    std::to_string(most));
    }
    AudioClip clip;
    clip.channels = static_cast<int>(channels.size());
    clip.pitchSpread = recipe.pitchSpread;
    for (std::size_t i = 0; i < channels[0].size(); ++i) {
        for (const Samples& channel : channels) {
            // The channels alternate sample by sample. The peak check keeps the product within 16
            // bits, as 0.89 * 32767 is about 29163.
            clip.samples.push_back(
                static_cast<std::int16_t>(std::lrint(channel[i] * gain * 32767)));
        }
    }
    return clip;
}

AudioClip Synthesize(const Recipe& recipe, const Instruments& instruments) {
    if (recipe.tempo <= 0 || (recipe.loop && recipe.length <= 0)) {
        throw std::invalid_argument("the tempo must be above 0, and a loop needs a length");
    }
    // The fixed seed gives a recipe the same noise at each bake. The layers draw from it in turn,
    // so a noisy layer put in between changes the noise of those after it.
    RandomSource random(1);
    std::vector<Samples> channels(recipe.stereo ? 2 : 1);
    for (const DataNode& node : recipe.layers.List()) {
        BlameOn(node, [&] {
            const auto layer = ReadAs<Layer>(node);
            const Samples track = Perform(layer, recipe, instruments, random);
            // Pan -1 gives angle 0 and the first channel alone, 0 gives both about 0.71, and 1 the
            // second alone. The squares add up to 1, which keeps the power even. A recipe of one
            // channel ignores the pan.
            const float angle = (layer.pan + 1) * Pi / 4;
            Mix(channels[0], 0, track, recipe.stereo ? std::cos(angle) : 1);
            if (recipe.stereo) {
                Mix(channels[1], 0, track, std::sin(angle));
            }
        });
    }
    Finish(channels, recipe);
    return ToClip(channels, recipe);
}

// Goes through the folder twice, so that the instruments are known before the first recipe is
// played, in whatever order the files come.
void WriteSounds(Bake& bake) {
    Instruments instruments;
    std::string shared(Version);
    bake.ForEach("sounds", ".yaml", [&](const Source& source) {
        if (source.path == InstrumentsFile) {
            ReadField(instruments, source.Yaml());
            // The instruments' text enters the key of every sound, so editing one instrument gives
            // them all new keys.
            shared += source.Read();
        }
    });
    bake.ForEach("sounds", ".yaml", [&](const Source& source) {
        if (source.path == InstrumentsFile) {
            return;
        }
        const DataNode node = source.Yaml();
        BlameOn(node, [&] {
            const auto make = [&] {
                return Synthesize(ReadAs<Recipe>(node), instruments).Encode();
            };
            bake.Write(source.path + std::string(AudioClip::Extension),
                       bake.Cached(shared + source.Read(), make));
        });
    });
}

}  // namespace

DRALM_BAKE_STEP(Write, WriteSounds);

}  // namespace dralm::bake
