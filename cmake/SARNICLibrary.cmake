set(SARNIC_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
find_program(SARNIC_TABLEGEN mlir-tblgen REQUIRED
  PATHS ${LLVM_TOOLS_BINARY_DIR} NO_DEFAULT_PATH)

# sarnic_tablegen(<output> <definitions> <mlir-tblgen options>...)
#
# Generates <output> from <definitions>, a path below defs/.
function(sarnic_tablegen output definitions)
  set(input ${PROJECT_SOURCE_DIR}/defs/${definitions})
  get_filename_component(directory ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${directory})
  list(TRANSFORM MLIR_INCLUDE_DIRS PREPEND -I OUTPUT_VARIABLE includes)
  add_custom_command(OUTPUT ${output}
    COMMAND ${SARNIC_TABLEGEN} ${ARGN} ${input} -I${PROJECT_SOURCE_DIR}/defs
            ${includes} --write-if-changed -o ${output} -d ${output}.d
    DEPENDS ${input}
    DEPFILE ${output}.d)
endfunction()

# sarnic_add_library(<name> <sources>...)
#
# Adds the shared library libSARNIC<name>, exported as SARNIC::<name>.
function(sarnic_add_library name)
  set(target SARNIC${name})
  add_library(${target} SHARED ${ARGN})
  add_library(SARNIC::${name} ALIAS ${target})
  add_dependencies(${target} sarnic-generated)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # Generated code is not ours to keep free of warnings.
  target_include_directories(${target} SYSTEM PUBLIC
    $<BUILD_INTERFACE:${SARNIC_GENERATED_DIR}>
    ${MLIR_INCLUDE_DIRS} ${LLVM_INCLUDE_DIRS})
  target_link_libraries(${target} PUBLIC MLIR LLVM)
  install(TARGETS ${target} EXPORT SARNICTargets)
endfunction()
