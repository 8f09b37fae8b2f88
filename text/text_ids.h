#pragma once
// Named indices of the message tables (texts.h). Code addresses a message by its name, never by a
// bare number; the numbers are the fixed message numbers the language files fill.

#include <cstddef>

namespace text {

// RegistrationTexts: registration, device templates and command registration.
namespace reg {
enum : std::size_t {
    kOpeningObjectServer = 0,      // "Opening the Object Server..."
    kOpening = 1,                  // "Opening "
    kDeregisterCommands = 2,       // "Deregister commands..."
    kNewerVersionRegistered = 3,   // "A newer version of this plug-in is already registered"
    kComRegistrationFailed = 4,    // "registration as COM server failed"
    kRegisteredAs = 5,             // "Plug-in registered as "
    kUpdatedRegisteredAs = 6,      // "Updated version of plug-in registered as "
    kRegisterOnServerToo = 7,      // "register the same plug-in on the server so that ..."
    kComDeregistrationFailed = 8,  // " deregistration as COM server failed"
    kDeregistered = 9,             // " deregistered"
    kNotInRegistry = 10,           // " does not exisit in the Windows registery"
    kCouldNotBeFound = 11,         // " could not be found."
    kCannotExportDatabase = 12,    // "Cannot Export Database"
    kRemoteClientNoTemplate = 13,  // "Remote client cannot add a template."
    kNoXifOrTemplate = 14,         // "Unable to find XIF file / create a template."
    kNoUniqueTemplateName = 15,    // "Could not create a unique template name."
    kAddingCommand = 16,           // "Adding command "
    kMakeDefaultQuestion = 17,     // "Do you wish to make "
    kDefaultActionFor = 18,        // " the default action for "
    kDevicesQuestion = 19,         // " devices?"
    kDefaultActionForUnifex = 20,  // " the default action for the Unifex object "
    kOn = 21,                      // " on "
    kObjectsQuestion = 22,         // " objects?"
    kErrorAddingCommand = 23,      // "Error adding command "
    kForDeviceTemplate = 24,       // " for Device Template"
    kCannotAddResources = 25,      // "Unable to add the resources listed in the ResourceTable ..."
    kTheDeviceTemplate = 26,       // "The device template '"
    kTemplateNotReferenced = 27,   // "' is no longer referenced by any device ..."
    kCannotRemoveTemplate = 28,    // "Unable to remove the device template: "
    kDeregisterCommand = 29,       // "Deregister Command "
    kCreateTemplates = 30,         // "create Templates..."
};
}  // namespace reg

// PlugInTexts: the automation object and start-up. Entry 8 is never filled.
namespace plug {
enum : std::size_t {
    kRegistering = 0,              // "Registering plug-in . . ."
    kUnableToRegister = 1,         // "Unable to register Supported Commands"
    kUnregistering = 2,            // "Unregistering plug-in . . ."
    kInitializing = 3,             // "Initializing plug-in . . ."
    kTypeNotSupported = 4,         // "Object type not supported for this command"
    kCommandNotSupported = 5,      // "Command not supported"
    kCannotOpenNetwork = 6,        // "Cannot open the network "
    kReadOnly = 7,                 // "Attempt to write to read-only property"
    kMinimizedOrMaximized = 9,     // "Plug-in can't be moved or sized while minimized ..."
    kMinimizedWhenInvisible = 10,  // "Can not modify the minimzed property when invisble. ..."
};
}  // namespace plug

// MainTexts: the main window, reading, transfer and files. Entries 44 and 45 are never filled.
namespace main {
enum : std::size_t {
    kResourcesMissing = 0,          // "The device resource files required ... are not present ..."
    kUnifexModeQuestion = 1,        // "Unable to set the Mode for the Unifex Objects, ..."
    kReadingParameters = 2,         // "reading Parameters....."
    kTestingDevice = 3,             // "testing the Device..."
    kReadingState = 4,              // "reading State..."
    kReadingNetworkVariables = 5,   // "Reading Network variables... "
    kReadingConfigProperty = 6,     // "Reading Configuration Property: "
    kDrfLookUp = 7,                 // "Complete DRF look-up in progress..."
    kFunction = 8,                  // "Function:"
    kDate = 9,                      // "Date:"
    kObject = 10,                   // "Object"
    kVariable = 11,                 // "Variable"
    kValue = 12,                    // "Value"
    kGerman = 13,                   // "German"
    kEnglish = 14,                  // "English"
    kTheDevice = 15,                // "the Device: "
    kIsNotOnline = 16,              // " is not Online"
    kMissedKernixId = 17,           // " missed a KernixID"
    kTransmitQuestion = 18,         // "Transmit parameters to the current Device ?"
    kNoDeviceSelected = 19,         // " ! No Device selected !"
    kOneDirectorExitQuestion = 20,  // "A director is using this plug-in.  Exiting may cause ..."
    kThereAre = 21,                 // "There are "
    kDirectorsExitQuestion = 22,    // " directors using this plug-in.  Exiting may cause ..."
    kMonitoringOn = 23,             // "Monitoring On"
    kMonitoringOff = 24,            // "Monitoring Off"
    kPrint = 25,                    // "Print"
    kLoadParameters = 26,           // "Load Parameters(SCPT)"
    kSaveParameters = 27,           // "Save Parameters(SCPT)"
    kWritingNetworkVariables = 28,  // "writing Networkvariables.."
    kWritingParameters = 29,        // "writing Parameters..."
    kCannotSynchronize = 30,        // " not possible to synchronize !"
    kLeftOver1 = 31,                // "All not transmited Parameters, could not be trasmit ..."
    kLeftOver2 = 32,                // "These parameters are no generall parameters. ..."
    kLeftOver3 = 33,                // "To transmit these parameters to more than one device, ..."
    kLeftOver4 = 34,                // "to disable 'sync. Devices'. "
    kRepeating = 35,                // "  repeating..."
    kSnvtType = 36,                 // "SNVT Type:"
    kScptType = 37,                 // "SCPT Type:"
    kSearchingDevices = 38,         // "searching for further devices..."
    kFound = 39,                    // "found: "
    kDevices = 40,                  // "Devices:"
    kParameters = 41,               // "Parameters:"
    kRemainingTime = 42,            // "Remaining time:"
    kConfigurationParameters = 43,  // "Configuration Parameters"
    kInstallationSuccessful = 46,   // "Plug-In installation successful. ..."
    kCancelTransferHint = 47,  // "For canceling the data transfer please close the state-window."
    kSensorSends = 48,         // "Sensor sends"
    kSensorDoesNotSend = 49,   // "Sensor doesn't send"
    kSnvtTypeBound = 50,       // "Could not change SNVT-Type, NV is binded."
    kNotAParameterFile = 51,   // "The file is not a parameter file of this device and was not ..."
};
}  // namespace main

// LearnTexts: the sensor learn-in.
namespace learn {
enum : std::size_t {
    kPressLearnButton = 0,  // "Press learn-in button"
    kPressButton = 1,       // "Press button"
    kRecommission = 2,      // "To take over the sensor ID into the QBX-database, ..."
    kDeviceChanged = 3,     // "Device has changed, please take over the data to the device."
};
}  // namespace learn

}  // namespace text
