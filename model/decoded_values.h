#pragma once

// Between the window's engine and its decoder: every callback goes on to the window as before,
// and the register values of the read reply decoded last are kept as numbers, for the views
// that record readings (the trend) to take instead of the fields' texts.
#include <cstdint>

#include "modbus/transaction_engine.h"
#include "sensor/register_values.h"

namespace dz::device {

class FormMainModel;

class DecodedValues final : public modbus::EngineClient {
  public:
    explicit DecodedValues(FormMainModel& model) : m_model(model) {}

    // The registers of the last accepted read reply; what an earlier reply brought is gone.
    const RegisterValues& lastRead() const { return m_lastRead; }

    void DecodeRegister(uint16_t reg, uint16_t value) override;
    void SingleWriteAcknowledged(uint16_t reg) override;
    bool ExceptionAnswers(uint8_t function, uint16_t start, uint8_t count, uint8_t code) override;

  private:
    FormMainModel& m_model;
    RegisterValues m_lastRead;
};

}  // namespace dz::device
