/*
 * Routes each opcode to the driver of the selected device code through an array of device pointers
 * indexed by that code. The routines in the rows are wrapped as devices, so plain functions and
 * installed GraphicsDevice objects are called the same way. A selection stores the code in the
 * hardcopy state, and every dispatch reads it there again, so a changed DeviceCode takes effect at
 * the next opcode.
 */
#include "toolkit/hardcopy/driver_table.h"

#include "toolkit/graphics/device_params.h"
#include "toolkit/hardcopy/bit_image_driver.h"
#include "toolkit/hardcopy/cgm_driver.h"
#include "toolkit/hardcopy/dxf_driver.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/hpgl2_driver.h"
#include "toolkit/hardcopy/hpgl_driver.h"
#include "toolkit/hardcopy/metafile_driver.h"
#include "toolkit/hardcopy/postscript_driver.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "toolkit/hardcopy/printer_file_driver.h"
#include "toolkit/hardcopy/svg_driver.h"

#include <array>
#include <cstddef>

namespace orva {

namespace {

struct DriverRow {
  int deviceCode;
  HardcopyDriverRoutine routine;
};

// The drivers by device code, one row each, their routines declared in their own headers.
constexpr auto kDriverRows = std::to_array<DriverRow>({
    {kHpglDevice, YYHpglDriver},
    {kPostScriptDevice, YYPostScriptDriver},
    {kSvgDevice, YYSvgDriver},
    {kPrinterFileDevice, YYPrinterFileDriver},
    {kBitImageDevice, YYBitImageDriver},
    {kDxfDevice, YYDxfDriver},
    {kCgmDevice, YYCgmDriver},
    {kHpgl2Device, YYHpgl2Driver},
    {kPrinterDevice, YYPrinterDriver},
    {kMetafileDevice, YYMetafileDriver},
});

// A driver routine as a device.
class RoutineDriver final : public GraphicsDevice {
 public:
  RoutineDriver() = default;
  explicit RoutineDriver(HardcopyDriverRoutine routine) : routine_(routine) {}
  void execute(int opcode) override { routine_(opcode); }

 private:
  HardcopyDriverRoutine routine_ = nullptr;
};

using DriverSlots = std::array<GraphicsDevice*, kLastDeviceCode + 1>;

DriverSlots builtInDrivers() {
  // The slots point into this array, so it must outlive the call. Codes without a row keep the
  // nullptr of the value-initialised slots.
  static std::array<RoutineDriver, kDriverRows.size()> devices;
  DriverSlots slots{};
  for (std::size_t k = 0; k < kDriverRows.size(); ++k) {
    devices[k] = RoutineDriver(kDriverRows[k].routine);
    slots[static_cast<std::size_t>(kDriverRows[k].deviceCode)] = &devices[k];
  }
  return slots;
}

DriverSlots& drivers() {
  static DriverSlots slots = builtInDrivers();
  return slots;
}

// Slot 0 exists only so that a code can index the array directly; code 0 itself is refused.
bool isDeviceCode(int code) { return code >= 1 && code <= kLastDeviceCode; }

class DispatchDevice final : public GraphicsDevice {
 public:
  void execute(int opcode) override { YYDriverDispatch(opcode); }
};

}  // namespace

void YYDriverDispatch(int opcode) {
  const int code = hardcopyState().DeviceCode;
  if (!isDeviceCode(code)) return;
  if (GraphicsDevice* driver = drivers()[static_cast<std::size_t>(code)]) driver->execute(opcode);
}

void IGrDriverSelect(int opcode, int code) {
  if (opcode != kOpStart) return;
  hardcopyState().DeviceCode = code;
  // A count left at kProbeCount would make the driver answer a probe instead of selecting itself,
  // so it is cleared before the dispatch.
  deviceParams().count = 0;
  YYDriverDispatch(kOpStart);
}

GraphicsDevice* installHardcopyDriver(int code, GraphicsDevice* driver) {
  if (!isDeviceCode(code)) return nullptr;
  // The table keeps only the pointer, so the caller must keep an installed driver alive until it
  // is replaced.
  GraphicsDevice*& slot = drivers()[static_cast<std::size_t>(code)];
  GraphicsDevice* replaced = slot;
  slot = driver;
  return replaced;
}

GraphicsDevice& driverDispatchDevice() {
  static DispatchDevice device;
  return device;
}

}  // namespace orva
