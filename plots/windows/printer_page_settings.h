#pragma once
// The printer's page settings the program keeps (SettingsCommon IPRWIDTH, IPRHEIGHT, IPRXSHIFT,
// IPRYSHIFT, in the settings file): the page width, height, x shift and y shift that are the
// printer driver's hardcopy options 1 to 4. Every print hands them to the driver before its page
// set-up and keeps what the set-up gives back, so that they outlive the reset of the graphics
// state after each hardcopy and a restart of the program.

namespace orva {

// The kept settings become hardcopy options 1 to 4 of the selected driver.
void putPrinterPageSettings();

// The selected driver's options dialog (for the printer its page set-up); after OK the options 1 to
// 4 it leaves are kept and true is answered, after Cancel nothing changes.
bool printerPageSetUp();

}  // namespace orva
