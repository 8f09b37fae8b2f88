/*
 * Builds the platform::Error values the director sees, each with the plug-in's error source and a
 * description taken from PlugInTexts or a fixed text.
 */
#include "plugin/api/api_errors.h"

#include "text/texts.h"

namespace plugin {

platform::Error apiError(int32_t number, std::size_t textIndex, const std::string& suffix) {
    return platform::Error(number, kErrorSource, text::PlugInTexts[textIndex] + suffix);
}

platform::Error objectNotFound() {
    return platform::Error(kErrObjectNotFound, kErrorSource, "Object not found");
}

}  // namespace plugin
