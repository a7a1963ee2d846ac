#pragma once

#include <string>
#include <vector>

namespace dralm::bake {

/// A line of notes, such as "C5 E5:0.5 -:0.5 C4+E4+G4:2 | 440:4". Times are in beats.
struct Score {
    struct Note {
        float pitch = 0;  // in hertz
        double start = 0;
        double length = 0;
    };

    /// `step` is the length of a note that gives none. Throws for anything unreadable, and for bars
    /// of unequal length.
    static Score Parse(const std::string& text, double step);

    std::vector<Note> notes;
    double length = 0;
};

}  // namespace dralm::bake
