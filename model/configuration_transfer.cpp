/*
 * Reads a backup, plans a restore and applies it over the window's engine, which is lent to a
 * DeviceLink for as long as one ConfigurationTransfer lives. The constructor marks the transfer as
 * running and waits for any request in flight to end. It then attaches the link at the window's
 * line settings and registers it as the engine's borrower. The destructor undoes both and, if
 * still connected, queues a Read all. Each operation first returns the constructor's failure, if
 * any, and apply expects a plan that plan filled.
 */
#include "model/configuration_transfer.h"

#include "model/form_main_model.h"
#include "model/window_text.h"

namespace dz::device {

namespace {

// A request in flight ends within its three attempts; this is the same bound the link uses.
constexpr int kBusFreeLimitMs = 5000;

// Takes the line settings from the window's controls; an unselected bitrate or framing list counts
// as item 0.
LineSettings windowLine(const FormMainModel& m) {
    LineSettings line;
    line.port = m.OpenedPortName();
    const int bitrate = m.c.RadioGroupBitrate.itemIndex();
    line.baud = bitrateAt(static_cast<uint16_t>(bitrate < 0 ? 0 : bitrate));
    const int framing = m.c.RadioGroupSerialConfig.itemIndex();
    line.framing = static_cast<uint16_t>(framing < 0 ? 0 : framing);
    line.address = m.engine.NodeAddress;
    return line;
}

}  // namespace

ConfigurationTransfer::ConfigurationTransfer(FormMainModel& model, DeviceLink::Pump pump)
    : m_model(model), m_link(model.seams.port, model.engine, pump) {
    m_model.TransferRunning = true;
    // If the bus stays busy for the whole limit, every later operation returns this NoAnswer
    // failure instead of talking to the device.
    if (!pump([this] { return !m_model.engine.BusBusy(); }, kBusFreeLimitMs))
        m_ready = {Failure::NoAnswer, DZ_TRANSLATE_NOOP("Window", "the request in progress did not end")};
    m_link.attach(windowLine(m_model));
    m_model.EngineBorrower = &m_link;
}

ConfigurationTransfer::~ConfigurationTransfer() {
    m_model.EngineBorrower = nullptr;
    m_model.TransferRunning = false;
    if (!m_model.connected()) return;
    // The link may have reopened the port at new line settings; if that failed, the connection
    // ends and the port's error becomes the status message.
    if (!m_model.seams.port.Connected()) {
        m_model.c.StatusBar1.setMessage(m_model.seams.port.LastError());
        m_model.ReleaseConnection();
        return;
    }
    m_model.engine.SilenceTicks = 0;
    m_model.pending.CmdReadAll = true;
}

Outcome ConfigurationTransfer::readBackup(Backup& b) {
    if (!m_ready) return m_ready;
    if (Outcome o = readIdentity(m_link, b.identity); !o) return o;
    return readConfiguration(m_link, b.identity.features, b.configuration);
}

Outcome ConfigurationTransfer::plan(const Backup& file, RestorePlan& plan) {
    if (!m_ready) return m_ready;
    plan = {};
    if (Outcome o = readIdentity(m_link, plan.device); !o) return o;
    std::string why;
    // A file of another family still returns a successful outcome, so callers must check
    // plan.refused as well as the outcome.
    if (!sameFamily(file.identity, plan.device, why)) {
        plan.refused = why;
        return {};
    }
    const ValueCheck check = checkValues(plan.device.features, file.configuration);
    plan.unfit = check.unfit;
    plan.unfit.insert(plan.unfit.end(), check.absent.begin(), check.absent.end());
    // Any unfit or absent value stops the plan before the device's configuration is read, so now
    // and changes stay empty.
    if (!plan.unfit.empty()) return {};
    if (Outcome o = readConfiguration(m_link, plan.device.features, plan.now); !o) return o;
    plan.changes = inApplyOrder(differences(plan.device.features, plan.now, file.configuration));
    return {};
}

ApplyReport ConfigurationTransfer::apply(const RestorePlan& plan) {
    if (!m_ready || !plan.unfit.empty()) {
        ApplyReport r;
        // An unready transfer reports its own failure; otherwise an unfit plan is refused before
        // anything is written.
        r.outcome = m_ready ? Outcome{Failure::Verify,
                                      "the file holds values this device does "
                                      "not take; nothing was written"}
                            : m_ready;
        return r;
    }
    return applyChanges(m_link, plan.changes, true);
}

std::vector<DifferenceRow> differenceRows(const RestorePlan& plan) {
    std::vector<DifferenceRow> rows;
    for (const Change& c : plan.changes) {
        // A setting the device's read did not return shows "?" in the device column.
        const auto was = plan.now.find(c.setting->key);
        rows.push_back({c.setting->label,
                        was == plan.now.end() ? "?" : settingText(*c.setting, was->second),
                        settingText(*c.setting, c.value)});
    }
    return rows;
}

}  // namespace dz::device
