#pragma once

namespace dralm {

/// Work that the engine finishes in a later frame; a routine polls it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return m_progress; }
    bool IsDone() const { return m_done; }

    void SetProgress(float progress) { m_progress = progress; }
    void Finish() {
        m_progress = 1;
        m_done = true;
    }

private:
    float m_progress = 0;
    bool m_done = false;
};

}  // namespace dralm
