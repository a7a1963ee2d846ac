// How much of a frame is spent inside the physics and navigation libraries, for the benchmark.
#pragma once

namespace dralm::LibraryTime {

/// Starts again from zero. Until the first call nothing is measured.
void Start();
double Seconds();

/// Counts its own lifetime. Scopes may nest.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    ~Scope();

private:
    bool m_counting = false;
};

}  // namespace dralm::LibraryTime
