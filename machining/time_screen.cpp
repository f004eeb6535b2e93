/*
 * Builds the framework shared by the machining time screens: a diagram, a frame of inputs, a frame
 * of results and the prompts for missing values. Derived classes add rows through the Add methods,
 * which register them with the base screen. Arrange later lays out whatever rows exist, and
 * CompleteInputs asks for required values that are still zero.
 */
#include "machining/time_screen.h"

#include <QApplication>
#include <QComboBox>

#include "common/group_frame.h"
#include "common/prompt.h"

TimeScreen::TimeScreen(const TimeScreenDesign& design, Arrangement arrangement)
    : CalculationScreen(design.window, {.calculate = {"Command1", "&HESAPLA"},
                                        .clear = {"Command2", "&TEMİZLE"},
                                        .close = {"Command3", "&KAPAT"}}),
      design_(design),
      arrangement_(arrangement),
      diagram_(new Diagram(design.diagram, this)),
      inputFrame_(new GroupFrame("Frame1", "İstenenler", this)),
      resultFrame_(new GroupFrame("Frame2", "Hesaplananlar", this)) {}

Field& TimeScreen::AddInput(const QString& name, const Caption& caption, const QString& prompt) {
    return AddRequiredRow({name, caption, inputFrame_}, prompt, nullptr);
}

Field& TimeScreen::AddResult(const QString& name, const Caption& caption) {
    return AddResultRow({name, caption, resultFrame_}).Red();
}

// The new row goes ahead of an existing one, so the field passed as next must already have been
// added.
Field& TimeScreen::AddInputBefore(const Field& next, const QString& name, const Caption& caption,
                                  const QString& prompt) {
    return AddRequiredRow({name, caption, inputFrame_}, prompt, &next);
}

Field& TimeScreen::AddResultBefore(const Field& next, const QString& name, const Caption& caption) {
    return AddResultRow({name, caption, resultFrame_}, &next).Red();
}

// The row is added without a prompt, so CompleteInputs does not ask for it when it is empty.
Field& TimeScreen::AddChoice(const QString& name, const Caption& caption,
                             const QStringList& entries) {
    Row row({}, caption, inputFrame_);
    auto* list = new QComboBox(inputFrame_);
    list->setObjectName(name);
    // The row's field becomes the editor of the list, so the typed or chosen text is read like
    // that of other rows. This makes the list editable, which setCompleter below depends on.
    list->setLineEdit(row.field);
    list->addItems(entries);
    // Adding entries to an empty list selects the first one. This leaves the field blank instead.
    list->setCurrentIndex(-1);
    // A typed "13" must not become "130", nor a new entry of the list.
    list->setCompleter(nullptr);
    list->setInsertPolicy(QComboBox::NoInsert);
    SetTextColour(*list, Qt::red);

    // The list stands in for the bare field as the row's control, and the label's access key must
    // lead to it too.
    row.control = list;
    row.label->setBuddy(list);
    return AddInputRow(row).Centred().KeptByClear();
}

void TimeScreen::AddNoteUnderDiagram(const Caption& caption) {
    const Area diagram = diagram_->Place();
    auto* note = new Label(caption, this);
    note->setGeometry(Pixels(
        Area{diagram.left, diagram.Bottom() + kMargin / 2, diagram.width, caption.shape.height}));
}

// The plan depends on the number of rows, so they must all have been added before this runs.
ButtonPlaces TimeScreen::Arrange() {
    const Plan plan = MakePlan(arrangement_, {.client = design_.window.client,
                                              .diagram = diagram_->Place(),
                                              .inputs = static_cast<int>(Inputs().size()),
                                              .results = static_cast<int>(Results().size()),
                                              .calculateHeight = design_.calculateHeight});
    inputFrame_->setGeometry(Pixels(plan.inputs.area));
    resultFrame_->setGeometry(Pixels(plan.results.area));
    PlaceRows(Inputs(), plan.inputs, design_.fieldWidths);
    PlaceRows(Results(), plan.results, design_.fieldWidths);
    return plan.buttons;
}

bool TimeScreen::CompleteInputs() {
    // An access key clicks after a short delay, by which time a prompt may already be open.
    if (QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    // The search restarts after each answer, so an answer that still reads as zero is asked for
    // again. Cancelling stops the calculation but keeps the answers already filled in.
    while (Field* missing = FirstMissingInput()) {
        const std::optional<QString> answer = AskMissingValue(*this, prompts_.value(missing));
        if (!answer) {
            return false;
        }
        missing->setText(*answer);
    }
    return true;
}

Field& TimeScreen::AddRequiredRow(const Row& row, const QString& prompt, const Field* before) {
    // Having an entry here is what makes a row required.
    prompts_.insert(row.field, prompt);
    return AddInputRow(row, before).Centred();
}

Field* TimeScreen::FirstMissingInput() const {
    for (const Row& row : Inputs()) {
        // A typed 0 counts as missing, just like a blank.
        if (prompts_.contains(row.field) && row.field->Typed() == 0) {
            return row.field;
        }
    }
    return nullptr;
}
