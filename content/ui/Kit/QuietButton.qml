// Only a caption: the way out under a sheet's actions.
PrimaryButton {
    color: "transparent"
    textColor: Theme.secondary
}
