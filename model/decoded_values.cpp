#include "model/decoded_values.h"

#include "model/form_main_model.h"

namespace dz::device {

void DecodedValues::DecodeRegister(uint16_t reg, uint16_t value) {
    // The engine decodes a reply from the first register it asked for: a new reply begins.
    if (reg == m_model.engine.ExpectedStart) m_lastRead.clear();
    m_lastRead[reg] = value;
    m_model.DecodeRegister(reg, value);
}

void DecodedValues::SingleWriteAcknowledged(uint16_t reg) {
    m_model.SingleWriteAcknowledged(reg);
}

bool DecodedValues::ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count,
                                     uint8_t code) {
    return m_model.ExceptionAnswers(function, start, count, code);
}

}  // namespace dz::device
