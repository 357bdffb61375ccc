// A project with its tables for the dialog tests: an example project, or a
// new one, and its project data file text to show that nothing changed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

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

  // An entry that a dialog refuses with its message: the field typed into
  // (a member, or a function that finds it).
  template <class Model>
  struct Refusal {
    std::function<TDataEdit&(Model&)> field;
    std::string input;
    std::string message;
  };
  // Each entry typed into a freshly filled dialog is refused with its
  // message, and the project stays as it was.
  template <class Model>
  void ExpectRefused(Model& dialog, const std::vector<std::type_identity_t<Refusal<Model>>>& entries) {
    for (const Refusal<Model>& entry : entries) {
      dialog.Fill();
      const std::string before = Text();
      entry.field(dialog).SetText(entry.input);
      const TCommitResult result = dialog.Commit();
      EXPECT_FALSE(result.accepted) << entry.input;
      EXPECT_EQ(result.message, entry.message) << entry.input;
      EXPECT_EQ(Text(), before) << entry.input;
    }
  }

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
