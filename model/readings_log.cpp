#include "model/readings_log.h"

#include <algorithm>

#include "model/form_main_model.h"
#include "modbus/frames.h"
#include "modbus/reply_parser.h"

namespace dz::device {

ReadingsLog::ReadingsLog(const FormMainModel& model, std::ostream& out, ReadingsCsv::Clock clock)
    : m_model(model), m_out(out), m_clock(std::move(clock)), m_watch(model) {
    m_watch.onCycle = [this](const ReadingCycle& cycle) { writeCycle(cycle.internalTempRead); };
}

void ReadingsLog::linkEvent(const modbus::LinkEvent& e) {
    if (m_failed) return;
    collect(e);
    m_watch.linkEvent(e);
}

void ReadingsLog::collect(const modbus::LinkEvent& e) {
    const bool read = e.request.function == modbus::kFnReadHolding;
    // A cycle starts with the first attempt of its live read.
    if (e.kind == modbus::LinkEventKind::Sent && read && e.request.start == kLiveFirstRegister &&
        e.attempt == 1)
        m_values.clear();
    if (e.kind != modbus::LinkEventKind::Received || !e.accepted || !read) return;
    if (e.request.start != kLiveFirstRegister && e.request.start != kInternalTempRegister) return;
    // The words the engine decoded from the reply it accepted.
    const std::vector<uint16_t> words = modbus::ReplyWords(e.bytes, e.request.count);
    for (size_t k = 0; k < words.size(); ++k)
        m_values[static_cast<uint16_t>(e.request.start + k)] = words[k];
}

void ReadingsLog::writeCycle(bool internalTempRead) {
    if (m_failed) return;
    if (!m_csv) {
        // A column for each reading the cycle reads, and only those: the internal temperature
        // is read only while its field is shown, so it has a column when the first cycle
        // logged read it.
        std::vector<const ReadingMeaning*> polled;
        const Features f = m_model.features();
        for (const ReadingMeaning* m : readingsOf(f)) {
            const bool live = m->reg >= kLiveFirstRegister &&
                              m->reg + m->words <= kLiveFirstRegister + m_model.LiveReadCount();
            if (live || (internalTempRead && m->reg == kInternalTempRegister)) polled.push_back(m);
        }
        m_csv.emplace(m_out, std::move(polled), f, m_clock);
        if (!m_csv->writeHeader()) return fail(m_csv->error());
    }
    if (!m_csv->writeLine(m_values)) return fail(m_csv->error());
    ++m_lines;
    m_values.clear();
    if (fileProblem) {
        const std::string problem = fileProblem();
        if (!problem.empty()) fail(problem);
    }
}

void ReadingsLog::finish() {
    if (!m_failed) m_watch.finish();
}

void ReadingsLog::fail(const std::string& why) {
    m_failed = true;
    m_error = why.empty() ? std::string("the file could not be written") : why;
    if (onFailure) onFailure(m_error);
}

}  // namespace dz::device
