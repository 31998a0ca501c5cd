#pragma once

// Saving and loading a configuration from the window: the command line's backup and restore
// steps, run over the window's own engine while its polling holds still, so there is never
// more than one request on the wire and the link counters count every one of them.
#include <string>
#include <vector>

#include "records/backup_file.h"
#include "session/commissioning.h"
#include "session/device_link.h"

namespace dz::device {

class FormMainModel;

// A file held against the device connected now.
struct RestorePlan {
    Identity device;
    Configuration now;            // what the device holds
    std::vector<Change> changes;  // what the file would change, in the order it is written
    std::string refused;          // set when the file belongs to another family
    // Values of the file this device would not take, or settings it does not have: the load
    // writes nothing while there are any.
    std::vector<std::string> unfit;
};

class ConfigurationTransfer {
  public:
    // Holds the polling, lets a request in flight end (the window's decoder takes its reply)
    // and lends the engine to a link at the window's line settings.
    ConfigurationTransfer(FormMainModel& model, DeviceLink::Pump pump);
    // Gives the engine back and resumes the polling with a Read all, so the fields show what
    // the device holds now; a port that did not reopen at new line settings ends the
    // connection with its reason, as after the window's own write of them.
    ~ConfigurationTransfer();
    ConfigurationTransfer(const ConfigurationTransfer&) = delete;
    ConfigurationTransfer& operator=(const ConfigurationTransfer&) = delete;

    // Who the device is and its settings, as `dazaderi-cli backup` reads them.
    Outcome readBackup(Backup& b);
    // What loading `file` would change; `plan.refused` says why a file of another family is
    // not loaded, `plan.unfit` which of its values the device would not take.
    Outcome plan(const Backup& file, RestorePlan& plan);
    // Writes the changes, each read back, line settings last, then saves; a new address only
    // where nothing else answers.
    ApplyReport apply(const RestorePlan& plan);

    DeviceLink& link() { return m_link; }

  private:
    FormMainModel& m_model;
    DeviceLink m_link;
    Outcome m_ready;
};

// "bitrate", "19.2", "57.6": one row of the differences a load would make.
struct DifferenceRow {
    std::string name;
    std::string deviceValue;
    std::string fileValue;
};
std::vector<DifferenceRow> differenceRows(const RestorePlan& plan);

}  // namespace dz::device
