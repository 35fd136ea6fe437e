#pragma once

#include <memory>
#include <string>

namespace ember {

class TemplateLibrary;
struct Blueprint;

/// Works out a template's includes, parameters, content and styles. Throws TemplateError.
std::shared_ptr<const Blueprint> ExpandTemplate(TemplateLibrary& library, const std::string& name);

}  // namespace ember
