// placeholder, replaced by the simulated desktop
