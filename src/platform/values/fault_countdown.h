#pragma once

namespace jaje {

// Makes the Nth of a kind of operation fail, so that a test can fail each step of an action in turn.
// Unset, it costs one comparison.
class FaultCountdown
{
public:
    // From now on the nth operation fails, and only that one; 0 fails none.
    void failNth(int n)
    {
        m_left = n;
        m_hasFailed = false;
    }
    // Whether the operation set to fail was reached since failNth().
    bool hasFailed() const { return m_hasFailed; }

    // Called before each operation: false when this one is to fail.
    bool pass()
    {
        if (m_left == 0 || --m_left > 0)
            return true;
        m_hasFailed = true;
        return false;
    }

private:
    int m_left = 0;
    bool m_hasFailed = false;
};

} // namespace jaje
