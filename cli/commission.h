#pragma once

#include <string>

#include "cli/commands.h"

namespace dz::cli {

struct CommissionOptions {
    int firstAddress = 0;   // 0: not given
    std::string addresses;  // or a list, "10-20,31"
    int count = 0;          // sensors to commission; 0: until the plan is used up or Ctrl+C
    std::string profile;    // a configuration file from backup; empty: no settings besides the line
    std::string record;     // the record's CSV; the bus file goes beside it (.json)
    bool yes = false;       // no question before each sensor
    double scanAfterS = 10;  // silence at the factory's settings before a search of the line
};

// Commissions new sensors one after the other as they are connected alone to the line: each
// gets the next free address, the line settings of --baud and --framing and the profile's
// settings, verified and saved; one line per sensor on standard output (a JSON object with
// --json) and in the record. 0 when every sensor seen was commissioned (now or before), 1
// when one was not or the port failed, 2 for bad options.
int runCommission(const CommonOptions& o, const CommissionOptions& c, Streams s);

}  // namespace dz::cli
