#pragma once
// The host's "leave the game?" dialog, asked by the back key wherever no
// page or dialog takes it (title, hub, battle). The host answers on its own.

class ExitQuestion {
public:
    // Calls the host's "deleteFrame" with the question and its two answers;
    // logs and does nothing when the host has no such method.
    static void ask();
};
