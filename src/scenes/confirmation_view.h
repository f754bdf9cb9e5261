#pragma once
#include <string>
#include <string_view>

#include "engine/object.h"
#include "menus/reset_dialog.h"

// Builds a yes/no confirmation (hidden) under the canvas: the question is a text id, the
// buttons "<name>/Window/Yes" and "<name>/Window/No" call Accept and Decline.
ResetDialog& BuildConfirmationDialog(engine::Object& canvas, const std::string& name,
                                     std::string_view question);
