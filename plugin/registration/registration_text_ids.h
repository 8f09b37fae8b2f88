#pragma once
// The messages of registration, template creation and command registration by name: every
// use of RegistrationTexts in this folder goes through regText() with one of these numbers.

#include <cstddef>
#include <string>

#include "text/texts.h"

namespace plugin {

enum RegText : std::size_t {
    kOpeningObjectServer = 0,  // "Opening the Object Server..."
    kOpening = 1,              // "Opening "
    kDeregisterCommands = 2,   // "Deregister commands..."
    kNewerVersion = 3,         // "A newer version of this plug-in is already registered"
    kServerRegistrationFailed = 4,
    kRegisteredAs = 5,         // "Plug-in registered as "
    kUpdatedRegisteredAs = 6,  // "Updated version of plug-in registered as "
    kRegisterOnServerToo = 7,  // the advice for remote clients
    kServerDeregistrationFailed = 8,
    kDeregistered = 9,    // " deregistered"
    kNotInRegistry = 10,  // " does not exisit in the Windows registery"
    kRemoteCannotAddTemplate = 13,
    kAddingCommand = 16,       // "Adding command "
    kAskDefault = 17,          // "Do you wish to make "
    kDefaultFor = 18,          // " the default action for "
    kDevicesQuestion = 19,     // " devices?"
    kDefaultForBlock = 20,     // " the default action for the Unifex object "
    kOn = 21,                  // " on "
    kObjectsQuestion = 22,     // " objects?"
    kErrorAddingCommand = 23,  // "Error adding command "
    kForDeviceTemplate = 24,   // " for Device Template"
    kCannotAddResources = 25,
    kTemplateQuestionStart = 26,  // "The device template '"
    kTemplateQuestionEnd = 27,
    kCannotRemoveTemplate = 28,  // "Unable to remove the device template: "
    kDeregisterCommand = 29,     // "Deregister Command "
    kCreateTemplates = 30,       // "create Templates..."
};

inline const std::string& regText(RegText id) { return text::RegistrationTexts[id]; }

}  // namespace plugin
