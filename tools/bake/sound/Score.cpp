/*
 * Reads a line of notes word by word and lays it out in beats. Parse takes an optional length
 * after the colon, splits chords at the plus signs and has PitchOf turn each name into hertz. The
 * running length is both the start of the next note and the measure for the bars.
 */
#include "bake/sound/Score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace dralm::bake {
namespace {

double Positive(std::string_view text, const std::string& word) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) {
        throw std::invalid_argument("\"" + word + "\" is not a note");
    }
    return value;
}

float PitchOf(std::string_view name, const std::string& word) {
    // The position in this string is the number of semitones above C: D is 2, A is 9. A dot is no
    // letter, so ".5" is read as a number.
    const std::size_t letter = std::string_view("C.D.EF.G.A.B").find(name.substr(0, 1));
    if (name.size() < 2 || name[0] == '.' || letter == std::string_view::npos) {
        return static_cast<float>(Positive(name, word));
    }
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = Positive(name.substr(accidental == 0 ? 1 : 2), word);
    // C#5 gives (5 - 4) * 12 + 0 + 1 - 9 = 4 semitones above A4, about 554.4 Hz.
    const double fromA4 = (octave - 4) * 12 + static_cast<double>(letter) + accidental - 9;
    return static_cast<float>(440 * std::exp2(fromA4 / 12));
}

}  // namespace

Score Score::Parse(const std::string& text, double step) {
    Score score;
    int bars = 0;
    double barLength = 0;
    // The added bar line has the last bar checked too. Notes that already end in one would leave
    // an empty bar, which throws.
    std::istringstream words(text + " |");
    for (std::string word; words >> word;) {
        if (word == "|") {
            barLength = ++bars == 1 ? score.length : barLength;
            if (std::abs(score.length - bars * barLength) > 0.001) {
                throw std::invalid_argument("bar " + std::to_string(bars) +
                                            " is not as long as the first");
            }
            continue;
        }
        const std::size_t colon = word.find(':');
        const double length = colon == word.npos ? step : Positive(word.substr(colon + 1), word);
        std::istringstream chord(word.substr(0, colon));
        for (std::string name; std::getline(chord, name, '+');) {
            if (name != "-") {
                score.notes.push_back({PitchOf(name, word), score.length, length});
            }
        }
        score.length += length;
    }
    return score;
}

}  // namespace dralm::bake
