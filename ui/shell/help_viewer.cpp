#include "ui/shell/help_viewer.h"

namespace orbex {

HelpViewer::HelpViewer() = default;
HelpViewer::~HelpViewer() = default;
void HelpViewer::Request(HelpCommand, const QString&) {}

}  // namespace orbex
