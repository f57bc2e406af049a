# Assembles the program folder: Beeld (paintings and decoration pictures), Data, Geluid.
file(MAKE_DIRECTORY "${VERFVONK_PROGRAM_DIR}/Beeld" "${VERFVONK_PROGRAM_DIR}/Data" "${VERFVONK_PROGRAM_DIR}/Geluid")
