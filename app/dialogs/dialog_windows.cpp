/*
 * Registers each input dialog window with the main form under a command name. The name maps to a
 * factory that builds the window for a given main form, and running the command asks the form to
 * show the child of that name. Two dialogs also get a callback that opens a project table in the
 * table editor.
 */
#include "app/dialogs/dialog_windows.h"

#include "app/dialogs/computation_methods_window.h"
#include "app/dialogs/cone_data_window.h"
#include "app/dialogs/elevation_view_window.h"
#include "app/dialogs/option_windows.h"
#include "app/dialogs/pile_material_window.h"
#include "app/dialogs/pile_property_windows.h"
#include "app/dialogs/soil_layers_window.h"
#include "app/shell/main_form.h"
#include "app/shell/table_editor_window.h"

namespace korva {
namespace {

// The window opens by its command's name and is registered under it.
template <class Create>
void RegisterWindow(TMainForm& form, const QString& name, Create create) {
  // The factory is copied into the registered closure, so the lambdas passed below outlive this
  // call.
  form.RegisterChild(name, [create](TMainForm& main) -> TChildForm* { return create(main); });
  // The command holds the form by reference, so the form must outlive its commands; creating or
  // reusing the window is left to ShowChild.
  form.RegisterCommand(name, [&form, name] { form.ShowChild(name); });
}

} // namespace

void RegisterDialogWindows(TMainForm& form) {
  RegisterWindow(form, "SoilLayersNew", [](TMainForm& main) { return new TDlgSoilLayers(main); });
  RegisterWindow(form, "PrintingIncrements1", [](TMainForm& main) { return new TfrmWaterDepth(main); });
  RegisterWindow(form, "CompText", [](TMainForm& main) { return new TDlgOptions(main); });
  RegisterWindow(form, "PrintExtratz1", [](TMainForm& main) {
    return new TDlgTZPrint(main, [&main] { OpenTableEditor(main, main.Tables().TblTZDepth()); });
  });
  RegisterWindow(form, "DataTitle", [](TMainForm& main) { return new TdlgTitle(main); });
  RegisterWindow(form, "Conedata1", [](TMainForm& main) { return new TDlgInputMotion(main); });
  RegisterWindow(form, "material", [](TMainForm& main) {
    return new TfrmMaterial(main, [&main] { OpenTableEditor(main, main.Tables().Sectionaldata()); });
  });
  RegisterWindow(form, "PileProperties1", [](TMainForm& main) { return new TfrmShaftpeneta(main); });
  RegisterWindow(form, "SoilParameters1", [](TMainForm& main) { return new TfrmNCsection(main); });
  RegisterWindow(form, "ViewSoilLayerCoordinates1", [](TMainForm& main) { return new TDlgSideView(main); });
}

} // namespace korva
