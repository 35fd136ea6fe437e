#pragma once

namespace ember {
class Fields;
}

namespace ember::vantel {

/// When a content opens: it asks for a user level and for a server of some age.
struct ContentGate {
    int minLevel = 0;               // user level
    int serverCreatedTimeLock = 0;  // day of the server, in Korean time, its creation being day 1

    void Describe(Fields& f);
};

}  // namespace ember::vantel
