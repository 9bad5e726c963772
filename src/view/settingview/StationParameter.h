#pragma once
// The workstation settings that the page "本站点参数" edits, one per row:
// caption, key, default and the check a save makes, with its message.

#include <QString>
#include <vector>

namespace views {

struct StationParameter {
    enum class Check {
        None,
        TrueFalse,     // exactly "T" or "F"
        AtLeast30,     // a number of at least 30
        ThreeToFive,   // a number from 3 to 5
        AtLeast0,      // a number of at least 0
        CardReading,   // the three automatic card-reading switches, "T2|F2|F3"
        Copies,        // a count of copies, one digit 1 to 9
    };
    const char* caption;
    const char* key;
    const char* fallback;   // shown while the key is unset or empty
    Check check;
    const char* message;    // shown when the check refuses the text

    static const std::vector<StationParameter>& all();
    // Whether the text passes the row's check (the card-reading format test
    // included; its confirmation is the page's).
    bool accepts(const QString& text) const;
};

} // namespace views
