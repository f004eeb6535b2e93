// The least that a Qt program can be: one button, as large as our main menu.

#include <QApplication>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QPushButton button("Kapat");
    button.resize(337, 241);
    button.show();
    return QApplication::exec();
}
