// A project with its tables for the dialog tests: an example project, or a
// new one, and its project data file text to show that nothing changed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/dialog_field.h"
#include "app/project/program_data.h"
#include "app/project/project_file_writer.h"
#include "app/project/project_tables.h"

namespace korva {

class DialogTest : public ::testing::Test {
 protected:
  // Loads an example project (folder and file name under examples/).
  void LoadExample(const std::string& name) {
    const TLoadReport report =
        project.Load(std::string(KORVA_SOURCE_DIR) + "/examples/" + name + "/" + name + ".kv6d", true);
    ASSERT_FALSE(report.readError);
  }
  std::string Text() const { return ProjectFileText(project); }

  ProjectTables tables;
  TProgramData project{tables};
  TDialogContext context{project, tables};
};

// A field's text typed by the user, then the exit check.
inline void Type(TDataEdit& field, const std::string& text) {
  field.SetText(text);
  field.Validate();
}

} // namespace korva
