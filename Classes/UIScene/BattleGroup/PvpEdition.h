#pragma once
// The publisher-edition switch as the PvP screens read it: the SDK manager's
// answer, unless a test forced one. Main thread only.

class PvpEdition {
public:
    static bool isPublisherEdition();
    // Tests: 1 forces the publisher edition, 0 the plain one, -1 asks the
    // SDK manager again.
    static void forceForTest(int edition);

private:
    static int _forced;
};
