// The pill of any action but the main one.
PrimaryButton {
    color: Theme.page
    textColor: Theme.ink
}
